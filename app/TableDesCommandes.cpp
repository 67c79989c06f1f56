#include "TableDesCommandes.h"

#include "Echec.h"
#include "Plateforme.h"

bool VerifieOuSignale(Verification verifie, const Personnage& p)
{
    QString messagesErreur;
    verifie(p, messagesErreur);
    if (messagesErreur.isEmpty())
        return true;
    boite(GenreBoite::Erreur, messagesErreur, {Bouton::Oui});
    return false;
}

void TableDesCommandes::Attache(Commande commande, Travail travail)
{
    travaux_[commande] = std::move(travail);
}

std::vector<TableDesCommandes::Commande> TableDesCommandes::SansTravail() const
{
    std::vector<Commande> sans;
    for (int i = 0; i < TPersoForm::NombreDeCommandes; ++i) {
        const auto c = static_cast<Commande>(i);
        const auto it = travaux_.find(c);
        if (it == travaux_.end() || !it->second.fait)
            sans.push_back(c);
    }
    return sans;
}

void TableDesCommandes::Lance(Commande commande) const
{
    ExecuteCommande([&] {
        const auto it = travaux_.find(commande);
        if (it == travaux_.end() || !it->second.fait) {
            Q_ASSERT_X(false, "TableDesCommandes::Lance", "commande sans travail");
            throw Echec(QStringLiteral("Commande indisponible"));
        }
        if (it->second.verifie && !VerifieOuSignale(it->second.verifie, vue_.personnage()))
            return;
        it->second.fait();
    });
}
