/*
 * Writes the replay's transcript to a file emptied when it is built. ligne passes each text
 * through anonyme, which swaps every registered folder for its token. etat writes a window's state
 * as differences against the last state stored under that window's name.
 */
#include "Journal.h"

#include <QFileInfo>
#include <algorithm>

Journal::Journal(const QString& fichier) : fichier_(fichier)
{
    fichier_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void Journal::nommeDossier(const QString& chemin, const QString& jeton)
{
    // Both the path as given and its canonical form are registered, since a text may name the
    // folder either way. An empty one, such as the canonical path of a missing folder, is skipped.
    for (const QString& c : {chemin, QFileInfo(chemin).canonicalFilePath()})
        if (!c.isEmpty())
            dossiers_.emplace_back(c, jeton);
    // The longest first, so that a folder inside another keeps its own token.
    std::stable_sort(dossiers_.begin(), dossiers_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

QString Journal::anonyme(QString texte) const
{
    for (const auto& [chemin, jeton] : dossiers_)
        texte.replace(chemin, jeton);
    return texte;
}

void Journal::ligne(const QString& texte)
{
    fichier_.write(anonyme(texte).toUtf8());
    fichier_.write("\n");
}

void Journal::etat(const QString& fenetre, const Releve& releve)
{
    auto [ancien, premier] = derniers_.try_emplace(fenetre);
    const Releve& avant = ancien->second;
    if (premier)
        ligne(QStringLiteral("  etat ") + fenetre + QStringLiteral(" :"));
    for (const auto& [cle, valeur] : releve) {
        const auto it = avant.find(cle);
        if (it == avant.end())
            ligne(QStringLiteral("    + ") + cle + QStringLiteral(" = ") + valeur);
        else if (it->second != valeur)
            ligne(QStringLiteral("    ~ ") + cle + QStringLiteral(" = ") + valeur);
    }
    for (const auto& [cle, valeur] : avant)
        if (releve.count(cle) == 0)
            ligne(QStringLiteral("    - ") + cle);
    ancien->second = releve;
}
