/*
 * Callers of get and prepare coordinate through one mutex: a key in busy_ is being made, so get
 * waits on done_ until finish clears it, stores the image and wakes every waiter.
 */
#include "kept_images.h"

#include <QThreadPool>

namespace bt {

QImage KeptImages::get(const QString& key, const std::function<QImage()>& make) {
    QMutexLocker lock(&mutex_);
    while (busy_.contains(key)) done_.wait(&mutex_);
    if (const QImage* found = images_.object(key)) return *found;
    busy_.insert(key);
    lock.unlock();
    const QImage image = make();
    finish(key, image);
    return image;
}

void KeptImages::prepare(const QString& key, std::function<QImage()> make) {
    {
        QMutexLocker lock(&mutex_);
        if (busy_.contains(key) || images_.contains(key)) return;
        busy_.insert(key);
    }
    QThreadPool::globalInstance()->start([this, key, make = std::move(make)] { finish(key, make()); });
}

void KeptImages::finish(const QString& key, const QImage& image) {
    QMutexLocker lock(&mutex_);
    busy_.remove(key);
    // A null image is not kept, so the next get for that key makes it again.
    if (!image.isNull()) images_.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
    done_.wakeAll();
}

}  // namespace bt
