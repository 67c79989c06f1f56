#include "Disque.h"

#include <QFileDevice>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

void EffaceErreurSysteme()
{
#ifdef Q_OS_WIN
    SetLastError(ERROR_SUCCESS);
#endif
    errno = 0;
}

ErreurSysteme DerniereErreurSysteme()
{
#ifdef Q_OS_WIN
    // Qt writes through the system's own handles there: the C library's
    // errno says nothing of them.
    switch (GetLastError()) {
    case ERROR_SUCCESS: break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ErreurSysteme::DisquePlein;
    case ERROR_WRITE_PROTECT: return ErreurSysteme::LectureSeule;
    case ERROR_FILE_TOO_LARGE: return ErreurSysteme::TropGrand;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return ErreurSysteme::Permission;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED: return ErreurSysteme::Materiel;
    default: return ErreurSysteme::Autre;
    }
#endif
    switch (errno) {
    case 0: return ErreurSysteme::Aucune;
    case ENOSPC: return ErreurSysteme::DisquePlein;
#ifdef EDQUOT
    case EDQUOT: return ErreurSysteme::Quota;
#endif
    case EROFS: return ErreurSysteme::LectureSeule;
    case EFBIG: return ErreurSysteme::TropGrand;
    case EACCES:
    case EPERM: return ErreurSysteme::Permission;
    case EIO:
#ifdef ENXIO
    case ENXIO:
#endif
        return ErreurSysteme::Materiel;
    default: return ErreurSysteme::Autre;
    }
}

QString RaisonSysteme(ErreurSysteme erreur)
{
    switch (erreur) {
    case ErreurSysteme::Aucune:
    case ErreurSysteme::Autre: return {};
    case ErreurSysteme::DisquePlein: return QStringLiteral("Le disque est plein");
    case ErreurSysteme::Quota: return QStringLiteral("Votre quota d'espace disque est atteint");
    case ErreurSysteme::LectureSeule: return QStringLiteral("Support en lecture seule");
    case ErreurSysteme::TropGrand: return QStringLiteral("Le fichier dépasse la taille permise");
    case ErreurSysteme::Permission: return QStringLiteral("Permission refusée");
    case ErreurSysteme::Materiel: return QStringLiteral("Erreur du support (disque retiré ou défaillant ?)");
    }
    return {};
}

bool SynchroniseSurDisque(QFileDevice& fichier)
{
    const int descripteur = fichier.handle();
    if (descripteur < 0)
        return true;   // nothing the C library holds: the system's own write is all there is
#ifdef Q_OS_WIN
    return _commit(descripteur) == 0;
#else
    return ::fsync(descripteur) == 0;
#endif
}
