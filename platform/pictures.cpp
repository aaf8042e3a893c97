#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "content_paths.h"
#include "kept_images.h"
#include "twips.h"

namespace bt {

QImage loadPicture(const ContentPaths& paths, const QString& relativePath) {
    const QString file = paths.resolve(relativePath);
    if (file.isEmpty()) return {};
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // A picture for an 800 x 600 screen never needs more than this; a lying header must not make the
    // reader allocate gigabytes.
    reader.setAllocationLimit(64);
    const QByteArray format = reader.format().toLower();
    if (format != "jpeg" && format != "gif" && format != "bmp" && format != "png") return {};
    QImage image = reader.read();
    return image;
}

namespace {

// The high-resolution copy of a picture: "images\swan1.jpg" has "images\hd\swan1.jpg" (or .png).
QString hdFileOf(const ContentPaths& paths, const QString& relativePath) {
    QString path = relativePath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const int slash = path.lastIndexOf(QLatin1Char('\\'));
    const QString name = path.mid(slash + 1);
    const QString folder = path.left(slash + 1) + QStringLiteral("hd\\");
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    for (const QString& candidate : {name, (dot < 0 ? name : name.left(dot)) + QStringLiteral(".png")}) {
        const QString file = paths.resolve(folder + candidate);
        if (!file.isEmpty() && QFileInfo(file).isFile()) return file;
    }
    return {};
}

// The pictures decoded at the size they are shown, by file and size: at most 160 MB, a topic's pictures
// and its boards' at 3840 x 2160 and the menu's topic pages.
KeptImages& shownPictures() {
    static KeptImages kept(160 * 1024);
    return kept;
}

QString shownKey(const ContentPaths& paths, const QString& relativePath, QSize device) {
    return paths.root() + QChar(0) + relativePath.toLower() + QChar(0) + QString::number(device.width()) +
           QChar('x') + QString::number(device.height());
}

// From the high-resolution copy where there is one, else the design-size image smoothly scaled.
QImage decodeShown(const ContentPaths& paths, const QString& relativePath, const QImage& design,
                   QSize device) {
    QImage image;
    const QString copy = hdFileOf(paths, relativePath);
    if (!copy.isEmpty()) {
        QImageReader reader(copy);
        reader.setAllocationLimit(256);
        reader.setScaledSize(device);
        image = reader.read();
    }
    if (image.size() != device && !design.isNull())
        image = design.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

void preparePictures(const ContentPaths& paths, const QStringList& relativePaths) {
    const double scale = displayScale();
    if (scale == 1.0) return;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    for (const QString& relativePath : relativePaths) {
        const QString file = paths.resolve(relativePath);
        if (file.isEmpty()) continue;
        // The size it is shown at, from the design image's header alone.
        const QSize design = QImageReader(file).size();
        if (!design.isValid()) continue;
        const QSize shown(int(std::lround(design.width() * scale)),
                          int(std::lround(design.height() * scale)));
        const QSize device(int(std::lround(shown.width() * ratio)), int(std::lround(shown.height() * ratio)));
        shownPictures().prepare(shownKey(paths, relativePath, device), [paths, relativePath, device] {
            return decodeShown(paths, relativePath, loadPicture(paths, relativePath), device);
        });
    }
}

void ShownPicture::load(const ContentPaths& paths, const QString& relativePath) {
    image_ = relativePath.isEmpty() ? QImage() : loadPicture(paths, relativePath);
    // The copy is looked for only when the picture is first shown larger.
    paths_ = paths;
    source_ = image_.isNull() ? QString() : relativePath;
    scaled_ = QImage();
}

void ShownPicture::setImage(const QImage& image) {
    image_ = image;
    source_.clear();
    scaled_ = QImage();
}

QSize ShownPicture::shownSize() const {
    const double scale = displayScale();
    return QSize(int(std::lround(image_.width() * scale)), int(std::lround(image_.height() * scale)));
}

void ShownPicture::draw(QPainter& painter, const QRect& target, qreal devicePixelRatio) {
    if (image_.isNull()) return;
    const QSize size = target.size();
    const QSize device(int(std::lround(size.width() * devicePixelRatio)),
                       int(std::lround(size.height() * devicePixelRatio)));
    if (device == image_.size()) {
        painter.drawImage(target, image_);
        return;
    }
    if (scaled_.size() != device) {
        scaled_ = source_.isEmpty() ? image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    : shownPictures().get(shownKey(paths_, source_, device), [&] {
                                          return decodeShown(paths_, source_, image_, device);
                                      });
    }
    painter.drawImage(target, scaled_);
}

}  // namespace bt
