#include "Saisies.h"

#include "De.h"
#include "Releve.h"
#include "Saisie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <array>

namespace {

const std::array<const char*, 10> Mots = {
    "Aldric", "Élise", "Conan le Barbare", "Œil-de-Lynx", "Mage", "Commun, Elfe", "Thorïn", "à", "Zoë", "Guerrier"};
// What the fields refuse or read as no number.
const std::array<const char*, 14> Rebuts = {"-5", "3.5", "1e3",    "abc",   "@#!",  "€",           "漢字",
                                            "😀",  "\t",  "  12  ", "18/00", "0x1F", "99999999999", "\xc2\xa0"};

QString long_(De& de)
{
    QString t;
    while (t.size() < 300) {
        t += QString::fromUtf8(de.parmi(Mots));
        t += de.chance(15) ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return t;
}

void colle(QWidget& w, const QString& texte)
{
    QGuiApplication::clipboard()->setText(texte);
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
}

}

SaisieAuHasard TexteAuHasard(De& de)
{
    switch (de.sous(10)) {
    case 0:
    case 1:
    case 2: return {QString::number(de.sous(21))};
    case 3: return {QString::number(de.sous(1000000))};
    case 4:
    case 5: return {QString::fromUtf8(de.parmi(Mots))};
    case 6:
    case 7: return {QString::fromUtf8(de.parmi(Rebuts))};
    case 8: return {QString()};
    default: return {long_(de), true};
    }
}

void Saisit(QLineEdit& champ, const SaisieAuHasard& saisie)
{
    if (!saisie.collee) {
        tape(&champ, saisie.texte);
        return;
    }
    champ.setFocus();
    champ.selectAll();
    colle(champ, saisie.texte);
}

void Saisit(QPlainTextEdit& memo, const SaisieAuHasard& saisie)
{
    memo.setFocus();
    // What the test's keyboard cannot type comes as the clipboard brings it.
    if (saisie.collee || saisie.texte.toLatin1() != saisie.texte.toUtf8())
        colle(memo, saisie.texte);
    else
        QTest::keyClicks(&memo, saisie.texte);
}

QString Decrit(const SaisieAuHasard& saisie)
{
    return (saisie.collee ? QStringLiteral("colle \"") : QStringLiteral("tape \"")) + SurUneLigne(saisie.texte) + u'"';
}
