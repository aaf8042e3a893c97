#pragma once
// Images made once and kept by key (a picture decoded at the size it is shown, a page drawn at the display
// scale), in a bounded cache shared by the screens and by the worker threads that make them ahead. An
// image a worker is still making is waited for, never made twice.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWaitCondition>
#include <functional>

namespace bt {

class KeptImages {
  public:
    explicit KeptImages(int kilobytes) : images_(kilobytes) {}

    // The image kept by key; when there is none, made now (or, when a worker is making it, waited for).
    QImage get(const QString& key, const std::function<QImage()>& make);
    // Makes the image on a worker thread of the global pool, unless it is kept or being made already.
    // make must not touch anything the screens change.
    void prepare(const QString& key, std::function<QImage()> make);

  private:
    void finish(const QString& key, const QImage& image);

    QMutex mutex_;
    QWaitCondition done_;
    QSet<QString> busy_;
    QCache<QString, QImage> images_;
};

}  // namespace bt
