#include "class_record.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QVarLengthArray>
#include <list>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content_paths.h"
#include "printer.h"
#include "text_file.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace bt {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kClassHeader("Pupil");
const QByteArray kResultsHeader("Date and time,Pupil,Activity,Kind,Score,Out of,Wrong questions,Seconds");
constexpr int kFields = 8;
constexpr int kMaxOutOf = 1000;

bool isFormulaSign(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\'';
}

QByteArray field(const QString& text) {
    QByteArray out = text.toUtf8();
    if (!out.isEmpty() && isFormulaSign(out[0])) out.prepend('\'');
    if (out.contains(',') || out.contains('"') || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out.replace("\"", "\"\"") + '"';
    return out;
}

// A row's fields, viewed in the row where they can be; a quoted field with a doubled quote inside is
// unquoted into `store`. Nothing when a quoted field is not closed, or something follows its closing quote.
using Fields = QVarLengthArray<QByteArrayView, 10>;
std::optional<Fields> splitRow(QByteArrayView line, std::list<QByteArray>& store) {
    Fields fields;
    qsizetype i = 0;
    for (;;) {
        QByteArrayView f;
        if (i < line.size() && line[i] == '"') {
            const qsizetype start = ++i;
            bool doubled = false;
            for (;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] != '"') continue;
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    doubled = true;
                    ++i;
                    continue;
                }
                break;
            }
            f = line.sliced(start, i - start);
            if (doubled) f = store.emplace_back(f.toByteArray().replace("\"\"", "\""));
            ++i;  // the closing quote
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            const qsizetype end = line.indexOf(',', i);
            f = line.sliced(i, (end < 0 ? line.size() : end) - i);
            i = end < 0 ? line.size() : end;
        }
        if (f.size() > 1 && f[0] == '\'' && isFormulaSign(f[1])) f = f.sliced(1);
        fields.append(f);
        if (i >= line.size()) return fields;
        ++i;  // the comma
    }
}

// The texts read from one file so far, by their bytes in it: a pupil's name or an activity met again is
// shared, not made again (a year's results name a few hundred texts 360,000 times).
using Seen = std::unordered_map<std::string_view, QString>;

// A field as text: nothing when it is not UTF-8. With seen, the field's bytes must outlive it.
std::optional<QString> text(QByteArrayView bytes, Seen* seen = nullptr) {
    const std::string_view key(bytes.data(), size_t(bytes.size()));
    if (seen)
        if (const auto it = seen->find(key); it != seen->end()) return it->second;
    if (!QUtf8StringView(bytes).isValidUtf8()) return std::nullopt;
    const QString s = QString::fromUtf8(bytes);
    if (seen) seen->emplace(key, s);
    return s;
}

// A whole number from 0 to most, in plain digits.
std::optional<int> number(QByteArrayView bytes, int most) {
    if (bytes.isEmpty() || bytes.size() > 10) return std::nullopt;
    qint64 n = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n <= most ? std::optional(int(n)) : std::nullopt;
}

// "2026-12-13 14:05:09": the digits and separators where they belong.
bool isWhen(QByteArrayView w) {
    static const QByteArrayView shape("dddd-dd-dd dd:dd:dd");
    if (w.size() != shape.size()) return false;
    for (qsizetype i = 0; i < w.size(); ++i)
        if (shape[i] == 'd' ? w[i] < '0' || w[i] > '9' : w[i] != shape[i]) return false;
    return true;
}

std::optional<ResultRecord> parseRecord(QByteArrayView line, Seen* seen = nullptr) {
    std::list<QByteArray> store;
    const std::optional<Fields> f = splitRow(line, store);
    if (!f || f->size() != kFields || !isWhen((*f)[0])) return std::nullopt;
    ResultRecord r;
    // Only fields that are views of the file itself are remembered; an unquoted copy goes with the row.
    const auto shared = [&](QByteArrayView field) {
        const bool inLine = field.data() >= line.data() && field.data() <= line.data() + line.size();
        return text(field, inLine ? seen : nullptr);
    };
    const std::optional<QString> pupil = shared((*f)[1]), activity = shared((*f)[2]), kind = shared((*f)[3]);
    const std::optional<int> outof = number((*f)[5], kMaxOutOf);
    const std::optional<int> score = number((*f)[4], outof.value_or(0));
    const std::optional<int> seconds = number((*f)[7], std::numeric_limits<int>::max());
    if (!pupil || !activity || !kind || pupil->isEmpty() || activity->isEmpty() || kind->isEmpty() ||
        !outof || !score || !seconds)
        return std::nullopt;
    r.when = QString::fromLatin1((*f)[0]);
    r.pupil = *pupil;
    r.activity = *activity;
    r.kind = *kind;
    r.score = *score;
    r.outof = *outof;
    r.seconds = *seconds;
    for (QByteArrayView rest = (*f)[6]; !rest.isEmpty();) {
        const qsizetype space = rest.indexOf(' ');
        const std::optional<int> q = number(rest.first(space < 0 ? rest.size() : space), r.outof);
        if (!q || *q == 0 || (!r.wrong.isEmpty() && *q <= r.wrong.last())) return std::nullopt;
        r.wrong.append(*q);
        if (space < 0) break;
        rest = rest.sliced(space + 1);
        if (rest.isEmpty()) return std::nullopt;  // a blank at the end
    }
    return r;
}

// The rows of a file, without its mark and line ends; the header is row 1.
QList<QByteArrayView> rowsOf(const QByteArray& bytes) {
    QByteArrayView all(bytes);
    if (all.startsWith(kBom)) all = all.sliced(kBom.size());
    QList<QByteArrayView> rows;
    while (!all.isEmpty()) {
        const qsizetype end = all.indexOf('\n');
        QByteArrayView row = all.first(end < 0 ? all.size() : end);
        if (row.endsWith('\r')) row.chop(1);
        rows.append(row);
        all = end < 0 ? QByteArrayView() : all.sliced(end + 1);
    }
    return rows;
}

// "Row 17 of results.csv could not be read." / "Rows 17, 40 and 41 of ..."; at most eight are named.
QString unreadRows(const QList<int>& rows, const QString& file) {
    if (rows.isEmpty()) return {};
    QStringList named;
    for (int i = 0; i < rows.size() && i < 8; ++i) named << QString::number(rows[i]);
    if (rows.size() > 8) named << QStringLiteral("%1 more").arg(rows.size() - 8);
    const QString list = named.size() == 1 ? named[0]
                                           : named.mid(0, named.size() - 1).join(u", ") +
                                                 QStringLiteral(" and ") + named.last();
    return QStringLiteral("%1 %2 of %3 could not be read and %4 been left as %5.")
        .arg(rows.size() == 1 ? QStringLiteral("Row") : QStringLiteral("Rows"), list, file,
             rows.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"),
             rows.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool sync(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

}  // namespace

QString classListPath(const ContentPaths& paths) {
    return paths.worksheetFolder() + QStringLiteral("/class.csv");
}

QString resultsPath(const ContentPaths& paths) {
    return paths.worksheetFolder() + QStringLiteral("/results.csv");
}

ClassGrid classGrid(const QStringList& classList, const QList<ResultRecord>& records) {
    ClassGrid grid;
    grid.pupils = classList;
    QHash<QString, int> pupilRow;
    for (int i = 0; i < classList.size(); ++i) pupilRow.insert(classList[i], i);
    // Each record's row and column, the columns numbered as first met, then sorted. The reader shares
    // one copy of each text, so a text is first looked for by where its characters are, and only a text
    // at a new place by its value.
    std::unordered_map<const void*, int> rowAt;
    std::map<std::pair<const void*, const void*>, int> columnAt;
    QHash<QString, QHash<QString, int>> columnOf;
    QList<ActivityColumn> columns;
    std::vector<std::pair<int, int>> at;
    at.reserve(records.size());
    for (const ResultRecord& r : records) {
        auto [row, newRow] = rowAt.try_emplace(r.pupil.constData(), 0);
        if (newRow) {
            auto found = pupilRow.constFind(r.pupil);
            if (found == pupilRow.cend()) {
                found = pupilRow.insert(r.pupil, int(grid.pupils.size()));
                grid.pupils << r.pupil;
            }
            row->second = *found;
        }
        auto [column, newColumn] = columnAt.try_emplace({r.activity.constData(), r.kind.constData()}, 0);
        if (newColumn) {
            QHash<QString, int>& kinds = columnOf[r.activity];
            auto found = kinds.constFind(r.kind);
            if (found == kinds.cend()) {
                found = kinds.insert(r.kind, int(columns.size()));
                columns << ActivityColumn{r.activity, r.kind};
            }
            column->second = *found;
        }
        at.emplace_back(row->second, column->second);
    }
    std::vector<int> order(columns.size()), place(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const ActivityColumn &x = columns[a], &y = columns[b];
        return x.activity != y.activity ? x.activity < y.activity : x.kind < y.kind;
    });
    for (int c = 0; c < int(order.size()); ++c) {
        place[order[c]] = c;
        grid.activities << columns[order[c]];
    }
    grid.cells.resize(grid.pupils.size() * grid.activities.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ResultRecord& r = records[i];
        RecordCell& cell = grid.cells[at[i].first * grid.activities.size() + place[at[i].second]];
        cell.best = cell.attempts == 0 ? r.score : std::max(cell.best, r.score);
        cell.latest = r.score;
        cell.outof = r.outof;
        ++cell.attempts;
    }
    return grid;
}

QByteArray gridCsv(const ClassGrid& grid) {
    QByteArray out = kBom + "Pupil";
    for (const ActivityColumn& a : grid.activities) out += ',' + field(a.activity + u' ' + a.kind);
    out += "\r\n";
    for (int p = 0; p < grid.pupils.size(); ++p) {
        out += field(grid.pupils[p]);
        for (int a = 0; a < grid.activities.size(); ++a) {
            const RecordCell& cell = grid.cell(p, a);
            out += ',';
            if (cell.attempts > 0)
                out += field(QStringLiteral("best %1, latest %2 of %3")
                                 .arg(cell.best)
                                 .arg(cell.latest)
                                 .arg(cell.outof));
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// A heading cut into lines of words that fit the width (a word too long for one is cut short).
QStringList headingLines(Printer& p, const QString& text, double width) {
    QStringList lines;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = lines.isEmpty() ? word : lines.last() + u' ' + word;
        if (!lines.isEmpty() && p.textWidth(joined) <= width)
            lines.last() = joined;
        else
            lines << word;
        while (lines.last().size() > 1 && p.textWidth(lines.last()) > width) lines.last().chop(1);
    }
    return lines;
}

}  // namespace

void printClassRecord(Printer& p, const ClassGrid& grid, const QString& date) {
    p.setLandscape();
    const double width = p.printableWidth();
    const double nameWidth = 3000, columnWidth = 1680, gap = 120;
    const int perPage = std::max(1, int((width - nameWidth) / columnWidth));
    bool first = true;
    for (int from = 0; from < std::max<qsizetype>(1, grid.activities.size()); from += perPage) {
        const int to = std::min(int(grid.activities.size()), from + perPage);
        for (int top = 0; top < std::max<qsizetype>(1, grid.pupils.size()); top += kPupilsPrinted) {
            if (!first) p.newPage();
            first = false;
            p.setTextColour(0, 0, 0);
            p.setFontName(QStringLiteral("Times New Roman"));
            p.setFontSize(16);
            p.setCurrentX(0);
            p.print(QStringLiteral("Brambleton class record, %1").arg(date), true);
            // Each column's heading: its activity on up to two lines, then its kind and what it is out of.
            p.setFontSize(10);
            QList<QStringList> headings;
            for (int a = from; a < to; ++a) {
                QStringList lines = headingLines(p, grid.activities[a].activity, columnWidth - gap).mid(0, 2);
                while (lines.size() < 2) lines.prepend(QString());
                headings << lines << QStringList();
                headings.last() << grid.activities[a].kind;
            }
            for (int line = 0; line < 3; ++line) {
                p.setCurrentX(0);
                p.print(line == 2 ? QStringLiteral("Pupil") : QString(), false);
                for (int a = from; a < to; ++a) {
                    p.setCurrentX(nameWidth + (a - from) * columnWidth);
                    p.print(line < 2 ? headings[2 * (a - from)][line] : headings[2 * (a - from) + 1][0],
                            false);
                }
                p.print(QString(), true);
            }
            p.setFontSize(11);
            for (int row = top; row < std::min(int(grid.pupils.size()), top + kPupilsPrinted); ++row) {
                p.setCurrentX(0);
                p.print(grid.pupils[row], false);
                for (int a = from; a < to; ++a) {
                    const RecordCell& c = grid.cell(row, a);
                    p.setCurrentX(nameWidth + (a - from) * columnWidth);
                    p.print(c.attempts == 0
                                ? QStringLiteral("-")
                                : QStringLiteral("%1 / %2 of %3").arg(c.best).arg(c.latest).arg(c.outof),
                            false);
                }
                p.print(QString(), true);
            }
            p.setFontSize(9);
            p.setCurrentX(0);
            p.print(QStringLiteral(
                        "Each entry: the best score / the latest score, of what the activity is marked "
                        "out of. \"-\": not done yet."),
                    true);
        }
    }
    p.endDocument();
}

ResultRecord recordOf(const ActivityResult& result, const QString& pupil, const QDateTime& at) {
    const QString kind = !result.quiz             ? result.activity
                         : result.topic.isEmpty() ? QStringLiteral("worksheet")
                                                  : QStringLiteral("quiz");
    return {at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            pupil,
            result.title,
            kind,
            result.score,
            result.outof,
            result.wrong,
            result.seconds};
}

QString pupilNameProblem(const QString& name, const QStringList& pupils) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Please type the pupil's name.");
    if (name.size() > kPupilNameLength)
        return QStringLiteral("A pupil's name can be at most %1 characters long.").arg(kPupilNameLength);
    if (name != name.trimmed()) return QStringLiteral("A pupil's name cannot begin or end with a space.");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c == QChar::ReplacementCharacter)
            return QStringLiteral("A pupil's name cannot hold that character. Please retype it.");
    if (isFormulaSign(name[0].toLatin1()) && name[0].unicode() < 128)
        return QStringLiteral("A pupil's name must begin with a letter or a number.");
    if (pupils.contains(name, Qt::CaseInsensitive))
        return QStringLiteral("%1 is already on the class list.").arg(name);
    if (pupils.size() >= kMaxPupils)
        return QStringLiteral("The class list holds at most %1 pupils.").arg(kMaxPupils);
    return {};
}

ClassList readClassList(const QByteArray& bytes) {
    ClassList list;
    const QList<QByteArrayView> rows = rowsOf(bytes);
    QList<int> unread;
    for (int i = 0; i < rows.size(); ++i) {
        if (i == 0 && rows[i] == kClassHeader) continue;
        if (rows[i].isEmpty()) continue;
        std::list<QByteArray> store;
        const std::optional<Fields> f = splitRow(rows[i], store);
        const std::optional<QString> name = f ? text(f->first()) : std::nullopt;
        if (name && pupilNameProblem(*name, list.pupils).isEmpty())
            list.pupils << *name;
        else
            unread << i + 1;
    }
    list.problem = unreadRows(unread, QStringLiteral("class.csv"));
    return list;
}

ClassList readClassListFile(const QString& path) {
    return readClassList(fileBytes(path));
}

bool writeClassList(const QString& path, const QStringList& pupils) {
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lockForChange(lock)) return false;
    QByteArray bytes = kBom + kClassHeader + "\r\n";
    for (const QString& p : pupils) bytes += field(p) + "\r\n";
    return writeWholeFile(path, bytes);
}

ResultRecords readResults(const QByteArray& bytes) {
    ResultRecords read;
    const QList<QByteArrayView> rows = rowsOf(bytes);
    read.records.reserve(rows.size());
    QList<int> unread;
    Seen seen;
    for (int i = 0; i < rows.size(); ++i) {
        if ((i == 0 && rows[i] == kResultsHeader) || rows[i].isEmpty()) continue;
        if (std::optional<ResultRecord> r = parseRecord(rows[i], &seen))
            read.records.append(std::move(*r));
        else
            unread << i + 1;
    }
    read.problem = unreadRows(unread, QStringLiteral("results.csv"));
    return read;
}

ResultRecords readResultsFile(const QString& path) {
    return readResults(fileBytes(path));
}

QByteArray resultRow(const ResultRecord& r) {
    QByteArray wrong;
    for (int q : r.wrong) wrong += (wrong.isEmpty() ? "" : " ") + QByteArray::number(q);
    return r.when.toLatin1() + ',' + field(r.pupil) + ',' + field(r.activity) + ',' + field(r.kind) + ',' +
           QByteArray::number(r.score) + ',' + QByteArray::number(r.outof) + ',' + wrong + ',' +
           QByteArray::number(r.seconds) + "\r\n";
}

bool appendResult(const QString& path, const ResultRecord& record) {
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lockForChange(lock)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return false;
    QByteArray bytes;
    if (file.size() == 0) {
        bytes = kBom + kResultsHeader + "\r\n";
    } else {
        // A record cut short by a crash ends without its line end: the new one starts on a line of its own.
        char last = 0;
        if (!file.seek(file.size() - 1) || !file.getChar(&last)) return false;
        if (last != '\n') bytes = "\r\n";
    }
    bytes += resultRow(record);
    return file.write(bytes) == bytes.size() && sync(file);
}

bool changeResults(const QString& path, const std::function<bool(ResultRecord&)>& change) {
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lockForChange(lock)) return false;
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray before = file.readAll();
    file.close();
    QByteArray after = kBom + kResultsHeader + "\r\n";
    const QList<QByteArrayView> rows = rowsOf(before);
    for (int i = 0; i < rows.size(); ++i) {
        if ((i == 0 && rows[i] == kResultsHeader) || rows[i].isEmpty()) continue;
        std::optional<ResultRecord> r = parseRecord(rows[i]);
        if (!r)
            after += rows[i].toByteArray() + "\r\n";
        else if (change(*r))
            after += resultRow(*r);
    }
    return writeWholeFile(path, after);
}

bool deleteResults(const QString& path) {
    QLockFile lock(path + QStringLiteral(".lock"));
    return lockForChange(lock) && (!QFile::exists(path) || QFile::remove(path));
}

}  // namespace bt
