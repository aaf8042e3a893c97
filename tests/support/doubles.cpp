/*
 * Appends each printer operation to the shared log, or throws when it would be operation failAt or
 * later.
 */
#include "doubles.h"

namespace bt {

void RecordingPrinter::record(const QString& op) {
    if (log_->failAt > 0 && log_->ops.size() + 1 >= log_->failAt) {
        if (log_->failWith) std::rethrow_exception(log_->failWith);
        throw PrinterError("printer failed");
    }
    log_->ops.append(op);
}

}  // namespace bt
