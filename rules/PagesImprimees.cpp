#include "PagesImprimees.h"

bool OffreSortsDeMage(const Personnage& p)
{
    return p.EstDeClasse(ClasseDeBase::Mage) || p.EstDeClasse(ClasseDeBase::Illusioniste);
}

bool ApercuSortsDeMage(const Personnage& p)
{
    return p.LanceSortsDeMage();
}

bool OffreSortsDePretre(const Personnage& p)
{
    return p.LanceSortsDePretre();
}
