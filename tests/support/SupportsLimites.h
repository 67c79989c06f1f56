#pragma once

#include <QString>
#include <QTemporaryDir>

// Real media that refuse a write, for the tests of saving: where the system
// does not let a test make them (not root, not Linux), Disponible() is
// false and the test is skipped.

// A small memory file system of `octets` bytes, mounted in a scratch
// folder for the test's life.
class PetitSupport {
public:
    explicit PetitSupport(int octets);
    ~PetitSupport();
    PetitSupport(const PetitSupport&) = delete;
    PetitSupport& operator=(const PetitSupport&) = delete;

    bool Disponible() const { return monte_; }
    QString chemin(const QString& nom) const;
    // Fills what is left of it with one file (`nom`).
    void Remplit(const QString& nom) const;
    // Mounted again, read only.
    bool LectureSeule();

private:
    QTemporaryDir dossier_;
    bool monte_ = false;
};

// For its life, no file of this process may grow beyond `octets`: a write
// past it fails (the signal it would send is ignored).
class LimiteDeTaille {
public:
    explicit LimiteDeTaille(long octets);
    ~LimiteDeTaille();
    LimiteDeTaille(const LimiteDeTaille&) = delete;
    LimiteDeTaille& operator=(const LimiteDeTaille&) = delete;

    bool Disponible() const { return pose_; }
    // Whether the system has such a limit at all: Linux has, for any user;
    // Windows has none.
    static bool Possible();

private:
    bool pose_ = false;
    unsigned long long avant_ = 0;
};
