// Renders the game's icon picture as square PNG files for the desktop's icon
// theme, run by the build:
//
//     render_icon PICTURE.svg OUTPUT_FOLDER SIZE...
//
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/hang-pindle.png for each SIZE.
// The picture keeps its own proportions (it is taller than wide): it fills
// the height and stands centred on a transparent square, its edges on whole
// pixels so that small sizes stay sharp.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

QRect pictureRect(QSizeF picture, int side)
{
    const double scale = std::min(side / picture.width(), side / picture.height());
    const int width = std::max(1, static_cast<int>(std::lround(picture.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height() * scale)));
    return {(side - width) / 2, (side - height) / 2, width, height};
}

bool renderOne(QSvgRenderer& renderer, const QString& folder, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, pictureRect(renderer.viewBoxF().size(), side));
    }
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    if (!QDir().mkpath(sizeFolder))
        return false;
    return image.save(sizeFolder + QStringLiteral("/hang-pindle.png"), "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    // Painting on an image needs no display, so no GUI application either.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: render_icon PICTURE.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int side = arguments.at(i).toInt(&isNumber);
        if (!isNumber || side < 1 || side > 4096) {
            std::fprintf(stderr, "render_icon: bad size %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        if (!renderOne(renderer, arguments.at(2), side)) {
            std::fprintf(stderr, "render_icon: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
