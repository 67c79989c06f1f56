// Renders the program's icon, drawn as SVG, once at build time: into a PNG
// file of the given size, for the desktop's icon theme (the hicolor sizes),
// or into a Windows icon file holding one PNG picture per size given, for
// the program, its file types and its installer on Windows.
//   rend_icone source.svg cible.png taille
//   rend_icone source.svg cible.ico taille [taille...]
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

QImage rends(QSvgRenderer& rendu, int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    rendu.render(&peintre);
    peintre.end();
    return image;
}

bool enPng(const QImage& image, QIODevice& cible, const char* nom)
{
    QImageWriter ecrivain(&cible, "png");
    if (ecrivain.write(image))
        return true;
    std::fprintf(stderr, "ne peut écrire %s : %s\n", nom, qPrintable(ecrivain.errorString()));
    return false;
}

// A Windows icon file: a header, one directory entry per picture, then the
// pictures, each a whole PNG file (the form Windows reads since Vista).
// Sizes and offsets are little-endian; a size of 256 is written 0.
QByteArray icone(const std::vector<std::pair<int, QByteArray>>& images)
{
    QByteArray octets;
    const auto mot = [&](quint16 v) { octets.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    const auto double_mot = [&](quint32 v) { octets.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    mot(0);
    mot(1);
    mot(static_cast<quint16>(images.size()));
    quint32 position = 6 + 16 * static_cast<quint32>(images.size());
    for (const auto& [taille, png] : images) {
        octets.append(static_cast<char>(taille >= 256 ? 0 : taille));
        octets.append(static_cast<char>(taille >= 256 ? 0 : taille));
        octets.append('\0');   // no palette
        octets.append('\0');
        mot(1);                // colour planes
        mot(32);               // bits per pixel
        double_mot(static_cast<quint32>(png.size()));
        double_mot(position);
        position += static_cast<quint32>(png.size());
    }
    for (const auto& image : images)
        octets.append(image.second);
    return octets;
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage : rend_icone source.svg cible.png taille\n"
                             "        rend_icone source.svg cible.ico taille [taille...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer rendu(QString::fromLocal8Bit(argv[1]));
    if (!rendu.isValid()) {
        std::fprintf(stderr, "image illisible : %s\n", argv[1]);
        return 1;
    }
    const QString nomCible = QString::fromLocal8Bit(argv[2]);
    const bool ico = nomCible.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    if (!ico && argc != 4) {
        std::fprintf(stderr, "une seule taille pour un PNG\n");
        return 2;
    }
    std::vector<int> tailles;
    for (int i = 3; i < argc; ++i) {
        bool nombre = false;
        const int taille = QString::fromLatin1(argv[i]).toInt(&nombre);
        if (!nombre || taille < 1 || taille > (ico ? 256 : 4096)) {
            std::fprintf(stderr, "taille invalide : %s\n", argv[i]);
            return 2;
        }
        tailles.push_back(taille);
    }
    // Written beside, then renamed: an interrupted build never leaves half
    // a picture that looks done.
    QSaveFile cible(nomCible);
    if (!cible.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "ne peut créer %s\n", argv[2]);
        return 1;
    }
    if (ico) {
        std::vector<std::pair<int, QByteArray>> images;
        for (int taille : tailles) {
            QByteArray png;
            QBuffer tampon(&png);
            tampon.open(QIODevice::WriteOnly);
            if (!enPng(rends(rendu, taille), tampon, argv[2]))
                return 1;
            images.emplace_back(taille, png);
        }
        cible.write(icone(images));
    } else if (!enPng(rends(rendu, tailles.front()), cible, argv[2])) {
        return 1;
    }
    return cible.commit() ? 0 : 1;
}
