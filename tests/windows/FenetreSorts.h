#pragma once

// The spell dialog on a small catalogue, for its own tests and for those
// of the catalogue's owner.
#include "Controles.h"
#include "UnitFormSortsDeMage.h"

#include "Classes.h"
#include "FichierSorts.h"
#include "UnitFormPourcentage.h"
#include "UnitNouveauSortDeMage.h"
#include "Windows1252.h"

#include "Fichiers.h"
#include "PlateformeScriptee.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString Bouclier = QStringLiteral("Bouclier&1&5 rounds/niv.&0&Spéciale&V, S");
const QString Charme = QStringLiteral("Charme-personne&1&Spéciale&120 m&1 personne&V, S");
const QString Sommeil = QStringLiteral("Sommeil&1&5 rounds/niv.&30 m&Spéciale&V, S, M");
const QString BouleDeFeu = QStringLiteral("Boule de feu&3&Instantanée&10 m + 10 m/niv.&Rayon de 6 m&V, S, M");
const QString Vol = QStringLiteral("Vol&3&1 tour/niv. + 1d6 tours&Contact&1 créature&V, S, M");

// Level 1 written out of order: the lists sort it.
const QStringList Fichier{Sommeil, Bouclier, Charme, "***", "***", Vol, BouleDeFeu, "***",
                          "***", "***", "***", "***", "***", "***"};

// The spell catalogue with its two dialogs, created in a scratch folder
// holding "Mage.mag", and the character's nine spell lists.
class FenetreSorts : public ::testing::Test {
protected:
    void SetUp() override
    {
        boites = &PlateformeScriptee::remiseAZero();
        ListeTexte(Fichier).sauve(dossier.chemin("Mage.mag"));
    }

    void cree()
    {
        EtatCatalogue depart;
        ExecuteCommande([&] { ChargeCatalogueDeDepart(dossier.chemin("Mage.mag"), depart); });
        form = std::make_unique<TFormSortsDeMage>();
        form->FixeSortsDuPersonnage(sortsDeDepart);
        form->FixeIntelligence(intelligence);
        relie(depart);
        pourcentage = new TFormPourcentage(form.get());
        nouveau = new TFormNouveauSortDeMage(form.get());
        form->RelieDialogues([this] { return pourcentage; }, [this] { return nouveau; });
        form->show();
        QApplication::processEvents();
    }

    // The catalogue's owner: here none, the dialog shown the catalogue of
    // start and followed in what it asks.
    virtual void relie(const EtatCatalogue& depart)
    {
        form->MontreCatalogue(depart);
        QObject::connect(form.get(), &TFormSortsDeMage::CatalogueDemande, form.get(),
                         [this](const DemandeCatalogue& d) { modifies = modifies || d.sortsModifies; });
    }
    // The records changed by hand since start.
    virtual bool sortsModifies() const { return modifies; }

    ListeSorts* liste(int niveau) { return Controle<ListeSorts>(form, QStringLiteral("ListBox%1").arg(niveau)); }

    using Sorts = TFormSortsDeMage::SortsParNiveau;
    // The character's spell entries as the dialog holds them.
    const Sorts& sorts() const { return form->SortsDuPersonnage(); }
    // Changes them, from outside the dialog (before it is made: the entries
    // it is made with).
    void change(const std::function<void(Sorts&)>& changement)
    {
        if (!form)
            return changement(sortsDeDepart);
        Sorts s = sorts();
        changement(s);
        form->FixeSortsDuPersonnage(s);
    }
    void fixeIntelligence(const QString& texte)
    {
        intelligence = texte;
        if (form)
            form->FixeIntelligence(texte);
    }

    QRect rectangle(int niveau, int ligne)
    {
        return liste(niveau)->visualItemRect(liste(niveau)->item(ligne));
    }

    // A left click on an entry, its tab shown.
    void clic(int niveau, int ligne)
    {
        Controle<QTabWidget>(form, "PageControl1")->setCurrentIndex(niveau - 1);
        QTest::mouseClick(liste(niveau)->viewport(), Qt::LeftButton, {}, rectangle(niveau, ligne).center());
    }

    void touche(int niveau, int ligne, Qt::Key t, Qt::KeyboardModifiers m = {})
    {
        Controle<QTabWidget>(form, "PageControl1")->setCurrentIndex(niveau - 1);
        liste(niveau)->setFocus();
        liste(niveau)->setCurrentRow(ligne, QItemSelectionModel::NoUpdate);
        QTest::keyClick(liste(niveau), t, m);
    }

    // Runs `action`; when it opens the percentage dialog, `pendant` runs
    // while it is shown. Tells whether the dialog was shown.
    bool avecPourcentage(const std::function<void()>& action, const std::function<void(TFormPourcentage&)>& pendant)
    {
        QObject contexte;
        bool vu = false;
        QTimer::singleShot(0, &contexte, [&] {
            if (QApplication::activeModalWidget() != pourcentage)
                return;
            vu = true;
            pendant(*pourcentage);
            if (pourcentage->isVisible())
                pourcentage->close();
        });
        action();
        QApplication::processEvents();
        return vu;
    }

    // A click on entry `ligne` of level 1 answered with `texte` and OK.
    void repond(int ligne, const QString& texte)
    {
        ASSERT_TRUE(avecPourcentage([&] { clic(1, ligne); }, [&](TFormPourcentage& p) {
            p.EditPourcentage->setText(texte);
            QTest::mouseClick(p.ButtonOK, Qt::LeftButton);
        }));
    }

    std::vector<QString> textesDesBoites() const
    {
        std::vector<QString> t;
        for (const auto& b : boites->boites)
            t.push_back(b.texte);
        return t;
    }

    DossierTemporaire dossier;
    Sorts sortsDeDepart;
    QString intelligence = QStringLiteral("12");
    std::unique_ptr<TFormSortsDeMage> form;
    TFormPourcentage* pourcentage = nullptr;
    TFormNouveauSortDeMage* nouveau = nullptr;
    PlateformeScriptee* boites = nullptr;
    bool modifies = false;
};

constexpr int LigneBouclier = 0;
constexpr int LigneCharme = 1;
constexpr int LigneSommeil = 2;

}
