#include "doubles.h"

namespace bt {

void RecordingPrinter::record(const QString& op) {
    if (log_->failAt > 0 && log_->ops.size() + 1 >= log_->failAt) {
        if (log_->failWith) std::rethrow_exception(log_->failWith);
        throw PrinterError("printer failed");
    }
    log_->ops.append(op);
}

void RecordingPrinter::setTextColour(int red, int green, int blue) {
    record(QStringLiteral("colour %1 %2 %3").arg(red).arg(green).arg(blue));
}

void RecordingPrinter::setFontSize(double points) {
    record(QStringLiteral("size ") + num(points));
    size_ = points;
}

void RecordingPrinter::print(const QString& text, bool lineEnd) {
    record(QStringLiteral("print '") + text + (lineEnd ? QStringLiteral("' end") : QStringLiteral("'")));
}

void RecordingPrinter::line(double x1, double y1, double x2, double y2) {
    record(QStringLiteral("line %1 %2 %3 %4").arg(num(x1), num(y1), num(x2), num(y2)));
}

void RecordingPrinter::drawPicture(const Metafile&, double x, double y) {
    record(QStringLiteral("picture %1 %2").arg(num(x), num(y)));
}

}  // namespace bt
