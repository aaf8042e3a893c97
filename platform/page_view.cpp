#include "page_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QThreadPool>

#include "content_paths.h"
#include "kept_images.h"

namespace bt {

namespace {

// Pages drawn at the display scale, by file and size: at most 128 MB, three or four guide pages at
// 3840 x 2160.
KeptImages& drawnPages() {
    static KeptImages kept(128 * 1024);
    return kept;
}

QString pageKey(const QString& file, QSize device) {
    return file + QChar(0) + QString::number(device.width()) + QChar('x') + QString::number(device.height());
}

// The page drawn from its metafile at a scale, on an image of `size` (in pixels of the screen) for a device
// of this pixel ratio.
QImage drawPage(const Metafile& page, QSize size, qreal ratio, double scale) {
    QImage drawn(size * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter d(&drawn);
    d.setRenderHint(QPainter::Antialiasing);
    d.scale(scale, scale);
    page.draw(d);
    return drawn;
}

class PageCanvas : public QWidget {
  public:
    explicit PageCanvas(QWidget* parent) : QWidget(parent) {}
    // The view lays the canvas out (layOut()) once it has its page, read from this file.
    void setPage(const Metafile* page, const QString& file = {}) {
        page_ = page;
        file_ = file;
    }
    void layOut() {
        resize(page_ ? page_->size() * displayScale() : QSize(0, 0));
        drawn_ = QImage();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!page_) return;
        QPainter p(this);
        if (displayScale() == 1.0) {
            page_->draw(p);
            return;
        }
        // Larger, the page is drawn from the metafile once, at the size shown, and kept for every view of
        // it (or found drawn ahead): its text would otherwise be drawn from the glyphs' outlines on every
        // frame.
        const qreal ratio = devicePixelRatioF();
        if (drawn_.size() != size() * ratio) {
            const auto draw = [&] { return drawPage(*page_, size(), ratio, displayScale()); };
            drawn_ = file_.isEmpty() ? draw() : drawnPages().get(pageKey(file_, size() * ratio), draw);
        }
        p.drawImage(QPoint(0, 0), drawn_);
    }

  private:
    const Metafile* page_ = nullptr;
    QString file_;
    QImage drawn_;
};

}  // namespace

void preparePages(const ContentPaths& paths, const QStringList& relativePaths) {
    const double scale = displayScale();
    if (scale == 1.0) return;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    for (const QString& relativePath : relativePaths) {
        const QString file = paths.resolve(relativePath);
        if (file.isEmpty()) continue;
        // The page's size is known only once it is read: it is read on the worker too, and the image is
        // kept by the size it is shown at, as the view will ask for it.
        QThreadPool::globalInstance()->start([file, ratio, scale] {
            const std::optional<Metafile> page = Metafile::load(file);
            if (!page) return;
            const QSize size = page->size() * scale;
            drawnPages().prepare(pageKey(file, size * ratio),
                                 [page, size, ratio, scale] { return drawPage(*page, size, ratio, scale); });
        });
    }
}

PageView::PageView(const QString& name, const TwipsBox& room, QWidget* parent)
    : QScrollArea(parent), room_(room) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The screen shows through around and behind the page.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QString());
    auto* canvas = new PageCanvas(this);
    canvas->setAutoFillBackground(false);
    setWidget(canvas);
    clear();
}

void PageView::clear() {
    page_.reset();
    source_.clear();
    static_cast<PageCanvas*>(widget())->setPage(nullptr);
    layOut();
}

void PageView::setPage(const ContentPaths& paths, const QString& relativePath) {
    page_.reset();
    if (!relativePath.isEmpty()) page_ = Metafile::load(paths.resolve(relativePath));
    if (!page_) {
        clear();
        source_ = relativePath;
        return;
    }
    source_ = relativePath;
    static_cast<PageCanvas*>(widget())->setPage(&*page_, paths.resolve(relativePath));
    layOut();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void PageView::layOut() {
    const QRect room = room_.shownRect();
    move(room.topLeft());
    if (!page_) {
        resize(0, 0);
        return;
    }
    static_cast<PageCanvas*>(widget())->layOut();
    // As large as the page, within the room; scroll bars take their share when the page does not fit.
    QSize size = widget()->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.height() > room.height()) size.rwidth() += bar;
    if (size.width() > room.width()) size.rheight() += bar;
    resize(size.boundedTo(room.size()));
}

}  // namespace bt
