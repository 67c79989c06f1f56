#include "SupportsLimites.h"

#include <QDir>
#include <QFile>

#ifdef __linux__
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

PetitSupport::PetitSupport(int octets)
{
#ifdef __linux__
    const QByteArray cible = QFile::encodeName(dossier_.path());
    const QByteArray options = "size=" + QByteArray::number(octets);
    monte_ = ::mount("vardel-essai", cible.constData(), "tmpfs", 0, options.constData()) == 0;
#else
    (void)octets;
#endif
}

PetitSupport::~PetitSupport()
{
#ifdef __linux__
    if (monte_)
        ::umount2(QFile::encodeName(dossier_.path()).constData(), MNT_DETACH);
#endif
}

QString PetitSupport::chemin(const QString& nom) const
{
    return QDir(dossier_.path()).filePath(nom);
}

void PetitSupport::Remplit(const QString& nom) const
{
    QFile f(chemin(nom));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray bloc(4096, 'x');
    while (f.write(bloc) == bloc.size()) {
    }
}

bool PetitSupport::LectureSeule()
{
#ifdef __linux__
    return monte_ && ::mount("vardel-essai", QFile::encodeName(dossier_.path()).constData(), "tmpfs",
                             MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
    return false;
#endif
}

bool LimiteDeTaille::Possible()
{
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

LimiteDeTaille::LimiteDeTaille(long octets)
{
#ifdef __linux__
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return;
    avant_ = limite.rlim_cur;
    std::signal(SIGXFSZ, SIG_IGN);
    limite.rlim_cur = static_cast<rlim_t>(octets);
    pose_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
#else
    (void)octets;
#endif
}

LimiteDeTaille::~LimiteDeTaille()
{
#ifdef __linux__
    if (!pose_)
        return;
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(avant_);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, SIG_DFL);
#endif
}
