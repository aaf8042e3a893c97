// The class list and results readers: whatever the bytes, reading ends; every record read is written back
// as a row that reads the same, and every name read is one the class list takes.
#include <cstdint>
#include <cstdlib>

#include "class_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bt::ResultRecords read = bt::readResults(bytes);
    for (const bt::ResultRecord& r : read.records) {
        const bt::ResultRecords again = bt::readResults(bt::resultRow(r));
        if (again.records.size() != 1 || again.records[0] != r || !again.problem.isEmpty()) std::abort();
    }
    const bt::ClassList list = bt::readClassList(bytes);
    for (qsizetype i = 0; i < list.pupils.size(); ++i)
        if (!bt::pupilNameProblem(list.pupils[i], list.pupils.mid(0, i)).isEmpty()) std::abort();
    return 0;
}
