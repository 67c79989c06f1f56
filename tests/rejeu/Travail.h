#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <map>

class Journal;

// The scratch folder of one run, always of the same name for the same graine:
// emptied, then given a few character and spell files of the sources and a
// copy of the shipped spell catalogue, for the open dialogs to choose from.
class Travail {
public:
    Travail(const QString& racine, unsigned graine, const QString& donnees);

    const QDir& dossier() const { return dossier_; }

    // The files written since the last report: a character or catalogue
    // file by its size and digest (the first few whole), a PDF (exported, or
    // printed to `impression`) by its text, after which it is removed.
    void rapporte(Journal& journal, const QString& impression);

private:
    void rapportePDF(Journal& journal, const QString& fichier, const QString& nom);

    QDir dossier_;
    std::map<QString, QByteArray> empreintes_;
    int textesEntiers_ = 0;
};
