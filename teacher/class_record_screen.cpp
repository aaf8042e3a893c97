/*
 * Runs the teacher's class record screen and the password check in front of it. openClassRecord
 * sets or checks the password, then has the registry build a classrec. Its load() reads the class
 * list and results files through reload() and draws the grid. Every view is rebuilt by showMode(),
 * which turns the in-memory list, records and grid into widths, headings and coloured cells for
 * the RecordTable, and sets the captions and visibility of the eight Label3 buttons. Paging only
 * changes rowPage_ or columnPage_ and calls showMode() again, while edits and deletions write the
 * files first and then reload.
 */
#include "class_record_screen.h"

#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "printer.h"
#include "teacher_password.h"
#include "text_file.h"

namespace bt {

namespace {

// Each box is left, top, width and height in twips, as kTable.width and kTable.height are used
// below.
constexpr TwipsBox kLabel1{0, 60, 12000, 660};
constexpr TwipsBox kTable{240, 780, 11520, 6300};
constexpr TwipsBox kLabel4{240, 7680, 11520, 480};
constexpr TwipsBox kExit{10560, 8220, 1245, 495};
// Indexes 0 to 3 are the paging buttons in the row above the lower caption; 4 to 7 are the action
// buttons on the bottom row beside Exit, in the order of the Button enum.
constexpr std::array<TwipsBox, 8> kButtons{{
    {240, 7200, 2700, 420},
    {3180, 7200, 2700, 420},
    {6120, 7200, 2700, 420},
    {9060, 7200, 2700, 420},
    {240, 8220, 2400, 495},
    {2760, 8220, 2400, 495},
    {5280, 8220, 2400, 495},
    {7800, 8220, 2400, 495},
}};
// Checked at compile time by the static_assert below, so moving any box off the screen stops the
// build.
constexpr bool allOnScreen() {
    for (const TwipsBox& b : kButtons)
        if (!onScreen(b)) return false;
    return onScreen(kLabel1) && onScreen(kTable) && onScreen(kLabel4) && onScreen(kExit);
}
static_assert(allOnScreen());

// The header row's height; the remaining 6300 - 675 = 5625 twips of the table are shared evenly
// among kRows rows in cellRect().
constexpr int kHeaderTwips = 675;  // three lines of heading
constexpr int kNameColumn = 2400;
// Exit goes to the same Label3_Click slot as the eight buttons and arrives there as index 8, after
// all of them.
constexpr int kExitButton = 8;
// These are indexes into label3_ and the index Label3_Click receives; its paging tests depend on
// this order, with 0 and 1 paging rows and 2 and 3 paging columns.
enum Button {
    kPreviousRows,
    kNextRows,
    kPreviousColumns,
    kNextColumns,
    kAction1,
    kAction2,
    kAction3,
    kAction4
};

// scoreColour() picks from the three score backgrounds; kNotDone also shades untried cells and
// empty class-list slots, and kChosen marks the name picked on the class list.
const QColor kGood(150, 230, 150);  // 8 in 10 or better
const QColor kFair(255, 225, 110);  // half or better
const QColor kPoor(255, 175, 190);  // below half
const QColor kNotDone(205, 215, 230);
const QColor kChosen(colours::kYellow);

// What an activity's column is marked out of: its latest record's.
int outOf(const ClassGrid& grid, int activity) {
    // Walks the pupils in grid order and keeps the out-of of the last one who has tried the
    // activity, or 0 when nobody has.
    int outof = 0;
    for (int p = 0; p < grid.pupils.size(); ++p)
        if (grid.cell(p, activity).attempts > 0) outof = grid.cell(p, activity).outof;
    return outof;
}

QColor scoreColour(int score, int outof) {
    // With no mark to compare against, the cell is shaded as untried.
    if (outof <= 0) return kNotDone;
    // Whole-number comparisons avoid fractions: 8 of 10 gives 80 >= 80, green; 7 of 10 misses that
    // but gives 14 >= 10, yellow; 4 of 10 gives 8 < 10, pink.
    return score * 10 >= outof * 8 ? kGood : score * 2 >= outof ? kFair : kPoor;
}

// Rounds up, with at least one page so an empty list still has a page: 31 items at 15 a page give
// (31 + 14) / 15 = 3, and 0 items give 1.
int pages(qsizetype items, int perPage) {
    return std::max(1, int((items + perPage - 1) / perPage));
}

// 75 gives "1 min 15 s"; 45 gives "45 s".
QString seconds(int s) {
    return s >= 60 ? QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60) : QStringLiteral("%1 s").arg(s);
}

// Question numbers come out as "3, 7", or as "none" for a try with nothing wrong.
QString wrongList(const QList<int>& wrong) {
    QStringList n;
    for (int q : wrong) n << QString::number(q);
    return n.isEmpty() ? QStringLiteral("none") : n.join(QStringLiteral(", "));
}

}  // namespace

RecordTable::RecordTable(QWidget* parent) : QWidget(parent) {
    // The object name lets tools and tests find the table; strong focus lets it take the arrow
    // keys after a click or Tab.
    setObjectName(QStringLiteral("Grid1"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Class record table"));
}

void RecordTable::setColumns(const QList<int>& widths, const QStringList& headings) {
    widths_ = widths;
    headings_ = headings;
    update();
}

// Keeps the keyboard cursor's row within the new rows, or at 0 when there are none; the column is
// left as it is.
void RecordTable::setRows(const QList<QList<Cell>>& rows) {
    rows_ = rows;
    row_ = std::min(row_, std::max(0, int(rows_.size()) - 1));
    update();
}

// Row -1 is the header. Both edges come from running twips totals, so neighbouring cells meet
// without rounding gaps. The -1 keeps each inclusive QRect off its neighbour. Each row is 375
// twips, so row 2 spans 1425 to 1800.
QRect RecordTable::cellRect(int row, int column) const {
    int left = 0;
    for (int c = 0; c < column; ++c) left += widths_[c];
    const int rowTwips = (kTable.height - kHeaderTwips) / classrec::kRows;
    const int top = row < 0 ? 0 : kHeaderTwips + row * rowTwips;
    const int bottom = row < 0 ? kHeaderTwips : top + rowTwips;
    return QRect(QPoint(shown(left), shown(top)),
                 QPoint(shown(left + widths_.value(column)) - 1, shown(bottom) - 1));
}

void RecordTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colours::kScreen);
    p.setFont(shownFont(screenFont(QStringLiteral("Tahoma"), 9, true)));
    // Headings are yellow on navy, wrapped to fit the header's height.
    for (int c = 0; c < widths_.size(); ++c) {
        const QRect r = cellRect(-1, c);
        p.fillRect(r, colours::kNavy);
        p.setPen(colours::kYellow);
        p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, headings_.value(c));
    }
    for (int row = 0; row < rows_.size(); ++row) {
        for (int c = 0; c < widths_.size(); ++c) {
            const QRect r = cellRect(row, c);
            // A row shorter than the columns gives an empty Cell with an invalid colour, which is
            // drawn white.
            const Cell cell = rows_[row].value(c);
            p.fillRect(r, cell.back.isValid() ? cell.back : QColor(Qt::white));
            p.setPen(Qt::black);
            // Column 0 holds names and is left-aligned; in class-list mode every column holds
            // names and is left-aligned too.
            p.drawText(r.adjusted(5, 0, -5, 0),
                       (c == 0 || allLeft_ ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, cell.text);
            // Borders in the screen colour show as lines between the cells.
            p.setPen(colours::kScreen);
            p.drawRect(r);
        }
    }
    // The thick frame marks the keyboard cursor's cell, drawn only while the table has focus and
    // has rows.
    if (hasFocus() && !rows_.isEmpty()) {
        p.setPen(QPen(Qt::black, shownPixels(3)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cellRect(row_, column_).adjusted(1, 1, -1, -1));
    }
}

// Only body cells are hit-tested, so a click on the header or below the last row does nothing; a
// hit also moves the keyboard cursor there.
void RecordTable::mousePressEvent(QMouseEvent* event) {
    for (int row = 0; row < rows_.size(); ++row)
        for (int c = 0; c < widths_.size(); ++c)
            if (cellRect(row, c).contains(event->position().toPoint())) {
                row_ = row;
                column_ = c;
                update();
                Q_EMIT cellChosen(row, c);
                return;
            }
}

// Arrows move the cursor within the rows and columns, then repaint. Enter, Return and Space report
// the cursor's cell when there are rows. Other keys go to QWidget's own handling.
void RecordTable::keyPressEvent(QKeyEvent* event) {
    const int rows = int(rows_.size()), columns = int(widths_.size());
    switch (event->key()) {
        case Qt::Key_Up:
            row_ = std::max(0, row_ - 1);
            break;
        case Qt::Key_Down:
            row_ = std::min(rows - 1, row_ + 1);
            break;
        case Qt::Key_Left:
            column_ = std::max(0, column_ - 1);
            break;
        case Qt::Key_Right:
            column_ = std::min(columns - 1, column_ + 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (rows > 0) Q_EMIT cellChosen(row_, column_);
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    update();
}

// Builds the widgets only; the files are read in load(). Buttons 0 to 3 get a 12-point caption and
// 4 to 7 a 14.25-point one on navy; showMode() fills in every caption.
classrec::classrec(Context& context, std::function<void()> closed, QWidget* parent)
    : Screen(screen::kClassRecord.text(), parent), context_(context), closed_(std::move(closed)) {
    setAccessibleName(QStringLiteral("Class Record"));
    setWindowTitle(QStringLiteral("Class Record"));
    label1_ = addCaption(this, QStringLiteral("Label1"), QStringLiteral("Class Record"), kLabel1,
                         screenFont(QStringLiteral("Tahoma"), 24, true), colours::kYellow);
    table_ = new RecordTable(this);
    place(table_, kTable);
    connect(table_, &RecordTable::cellChosen, this, &classrec::Table_Chosen);
    label4_ = addCaption(this, QStringLiteral("Label4"), QString(), kLabel4,
                         screenFont(QStringLiteral("Tahoma"), 9.75, true), colours::kYellow);
    for (int i = 0; i < int(kButtons.size()); ++i) {
        label3_[i] =
            addButton(QStringLiteral("Label3"), i, QString(), kButtons[i], i < kAction1 ? 12 : 14.25);
        if (i >= kAction1) label3_[i]->setBackColour(colours::kNavy);
        connect(label3_[i], &LabelButton::clicked, this, &classrec::Label3_Click);
    }
    // Exit shares the name Label3 and the click slot, arriving at the slot as index 8.
    connect(addExitButton(QStringLiteral("Label3"), kExitButton, kExit), &LabelButton::clicked, this,
            &classrec::Label3_Click);
}

// Unloading destroys the screen, so closed_ fires here on every unload, including Exit from the
// grid.
classrec::~classrec() {
    if (closed_) closed_();
}

void classrec::load() {
    setupform(this);
    reload();
    showMode(Mode::Grid);
    // Reading problems are shown once, after the grid is drawn, so the teacher sees what did load.
    if (!problems_.isEmpty()) context_.dialogs->message(problems_);
}

// Rebuilds every in-memory copy from the two files, so each edit is shown as the files now hold
// it.
void classrec::reload() {
    const ClassList list = readClassListFile(classListPath(context_.paths));
    ResultRecords read = readResultsFile(resultsPath(context_.paths));
    classList_ = list.pupils;
    records_ = std::move(read.records);
    grid_ = classGrid(classList_, records_);
    // Joining with a space and trimming leaves no stray space when one problem is empty. When both
    // are empty the result is empty, which load() takes as nothing to report.
    problems_ = QStringList{list.problem, read.problem}.join(u' ').trimmed();
}

void classrec::showMode(Mode mode) {
    // A change of mode returns to the first page of rows, but the activity page is kept, so the
    // grid comes back to the same columns. Calling with the current mode redraws in place, as
    // paging and edits do.
    if (mode != mode_) rowPage_ = 0;
    mode_ = mode;
    QList<QList<RecordTable::Cell>> rows;
    QStringList headings;
    QList<int> widths;
    int rowPages = 1;
    int columnPages = 1;
    QStringList captions(8);
    switch (mode) {
        case Mode::Grid: {
            label1_->setText(QStringLiteral("Class Record"));
            // With 14 activities on column page 2, from is 12 and two columns show. Each activity
            // column is (11520 - 2400) / 6 = 1520 twips wide, however many show.
            const int from = columnPage_ * kColumns;
            const int shownColumns = std::min(kColumns, int(grid_.activities.size()) - from);
            widths << kNameColumn;
            headings << QStringLiteral("Pupil");
            for (int a = from; a < from + shownColumns; ++a) {
                widths << (kTable.width - kNameColumn) / kColumns;
                headings << QStringLiteral("%1\n%2 (of %3)")
                                .arg(grid_.activities[a].activity, grid_.activities[a].kind)
                                .arg(outOf(grid_, a));
            }
            // Only this page's pupils are listed: page 1 of 20 pupils shows pupils 15 to 19.
            for (int p = rowPage_ * kRows; p < std::min(int(grid_.pupils.size()), (rowPage_ + 1) * kRows);
                 ++p) {
                QList<RecordTable::Cell> row{{grid_.pupils[p], Qt::white}};
                for (int a = from; a < from + shownColumns; ++a) {
                    const RecordCell& c = grid_.cell(p, a);
                    // An untried cell shows a dash. Otherwise it shows best and latest, coloured
                    // by the latest against that cell's own out-of.
                    row << (c.attempts == 0
                                ? RecordTable::Cell{QStringLiteral("-"), kNotDone}
                                : RecordTable::Cell{
                                      QStringLiteral("best %1, last %2").arg(c.best).arg(c.latest),
                                      scoreColour(c.latest, c.outof)});
                }
                rows << row;
            }
            rowPages = pages(grid_.pupils.size(), kRows);
            columnPages = pages(grid_.activities.size(), kColumns);
            captions = {QStringLiteral("Previous Pupils"),     QStringLiteral("Next Pupils"),
                        QStringLiteral("Previous Activities"), QStringLiteral("Next Activities"),
                        QStringLiteral("Print Record"),        QStringLiteral("Save as CSV"),
                        QStringLiteral("Class List"),          QStringLiteral("Delete Records")};
            // With no pupils the caption points to the Class List button instead of explaining the
            // colours.
            label4_->setText(
                grid_.pupils.isEmpty()
                    ? QStringLiteral("There is no class list yet: press \"Class List\" to add your pupils.")
                    : QStringLiteral("Each box: the best score, then the latest. Green: 8 in 10 or better; "
                                     "yellow: half or better; "
                                     "pink: below half (by the latest). Click a name to see every try."));
        } break;
        case Mode::Attempts: {
            label1_->setText(pupil_ + QStringLiteral(": every try"));
            // The six widths add up to the table's 11520 twips.
            widths << 2100 << 3300 << 1500 << 1200 << 2220 << 1200;
            headings << QStringLiteral("When") << QStringLiteral("Activity") << QStringLiteral("Kind")
                     << QStringLiteral("Score") << QStringLiteral("Questions wrong")
                     << QStringLiteral("Time");
            QList<const ResultRecord*> tries;
            // Walks the records from last to first, so the last record read is listed first.
            for (auto it = records_.crbegin(); it != records_.crend(); ++it)
                if (it->pupil == pupil_) tries << &*it;
            for (int i = rowPage_ * kRows; i < std::min(int(tries.size()), (rowPage_ + 1) * kRows); ++i) {
                const ResultRecord& r = *tries[i];
                const QColor back = scoreColour(r.score, r.outof);
                // when.left(16) keeps the first 16 characters of the time stamp; only the score
                // cell is coloured.
                rows << QList<RecordTable::Cell>{{r.when.left(16), Qt::white},
                                                 {r.activity, Qt::white},
                                                 {r.kind, Qt::white},
                                                 {QStringLiteral("%1 of %2").arg(r.score).arg(r.outof), back},
                                                 {wrongList(r.wrong), Qt::white},
                                                 {seconds(r.seconds), Qt::white}};
            }
            rowPages = pages(tries.size(), kRows);
            // Only the row paging buttons and Delete Records have captions here; the others are
            // hidden.
            captions = {QStringLiteral("Newer Tries"),   QStringLiteral("Older Tries"), {}, {}, {}, {}, {},
                        QStringLiteral("Delete Records")};
            label4_->setText(tries.isEmpty()
                                 ? QStringLiteral("No tries are recorded for %1.").arg(pupil_)
                                 : QStringLiteral("Newest first. \"Exit\" goes back to the class."));
        } break;
        case Mode::ClassList: {
            label1_->setText(QStringLiteral("Class List"));
            // Three equal columns of 3840 twips; only the first has a heading.
            for (int c = 0; c < 3; ++c) {
                widths << kTable.width / 3;
                headings << QString();
            }
            headings[0] = QStringLiteral("Pupils");
            // Names run down each column and a page holds 45. On page 1, from is 45, so row 0 of
            // column 1 shows name 45 + 15 = 60. Slots past the list's end read as empty and are
            // shaded.
            const int from = rowPage_ * kRows * 3;
            for (int r = 0; r < kRows; ++r) {
                QList<RecordTable::Cell> row;
                for (int c = 0; c < 3; ++c) {
                    const QString name = classList_.value(from + c * kRows + r);
                    row << RecordTable::Cell{name, name.isEmpty()    ? kNotDone
                                                   : name == chosen_ ? kChosen
                                                                     : QColor(Qt::white)};
                }
                // A row is kept only while its first column has a name, so a short last page has
                // no trailing empty rows.
                if (from + r < classList_.size()) rows << row;
            }
            rowPages = pages(classList_.size(), kRows * 3);
            captions = {QStringLiteral("Previous Page"),
                        QStringLiteral("Next Page"),
                        {},
                        {},
                        QStringLiteral("Add Pupil"),
                        QStringLiteral("Rename Pupil"),
                        QStringLiteral("Remove Pupil"),
                        {}};
            label4_->setText(
                QStringLiteral("%1 pupils. Click a name, then \"Rename Pupil\" or \"Remove Pupil\". "
                               "Removing a name keeps its records.")
                    .arg(classList_.size()));
        } break;
    }
    // Columns go in before rows, and setRows() clamps the cursor to the new row count.
    table_->setAllLeft(mode == Mode::ClassList);
    table_->setColumns(widths, headings);
    table_->setRows(rows);
    // Row paging buttons show by page alone, whatever their caption. Column paging also needs a
    // caption, which only the grid gives, and the other buttons show when captioned. With 20
    // pupils on page 0, Next Pupils shows and Previous Pupils does not.
    for (int i = 0; i < int(label3_.size()); ++i) {
        label3_[i]->setCaption(captions[i]);
        bool visible = !captions[i].isEmpty();
        if (i == kPreviousRows) visible = rowPage_ > 0;
        if (i == kNextRows) visible = rowPage_ + 1 < rowPages;
        if (i == kPreviousColumns) visible = visible && columnPage_ > 0;
        if (i == kNextColumns) visible = visible && columnPage_ + 1 < columnPages;
        label3_[i]->setVisible(visible);
    }
}

void classrec::Table_Chosen(int row, int column) {
    // In the grid, any cell in a row opens that pupil's tries. On the class list, a click marks
    // the name and redraws to highlight it. Clicks in the tries view do nothing, and an empty
    // name, as in a padded slot, is ignored.
    if (mode_ == Mode::Grid) {
        pupil_ = table_->text(row, 0);
        if (pupil_.isEmpty()) return;
        showMode(Mode::Attempts);
    } else if (mode_ == Mode::ClassList) {
        const QString name = table_->text(row, column);
        if (name.isEmpty()) return;
        chosen_ = name;
        showMode(Mode::ClassList);
    }
}

void classrec::Label3_Click(int index) {
    playSound(context_, kClickSound);
    // From the tries or the class list Exit steps back to the grid; only from the grid does it
    // unload the screen.
    if (index == kExitButton) {
        if (mode_ == Mode::Grid) {
            context_.screens->unload(screen::kClassRecord);
        } else {
            showMode(Mode::Grid);
        }
        return;
    }
    // Indexes 0 and 1 move a page of rows, 2 and 3 a page of activities. The buttons are hidden at
    // either end, and no bound is checked here.
    if (index <= kNextRows) {
        rowPage_ += index == kNextRows ? 1 : -1;
        return showMode(mode_);
    }
    if (index <= kNextColumns) {
        columnPage_ += index == kNextColumns ? 1 : -1;
        return showMode(mode_);
    }
    if (mode_ == Mode::ClassList) return editClassList(index);
    // In the tries view only Delete Records acts, and only after the teacher agrees. The filter
    // keeps every other pupil's records, and the files are read again whether or not the change
    // succeeded.
    if (mode_ == Mode::Attempts) {
        if (index != kAction4 ||
            !context_.dialogs->ask(
                QStringLiteral("Are you sure that you want to delete every record of %1?").arg(pupil_)))
            return;
        if (!changeResults(resultsPath(context_.paths),
                           [this](const ResultRecord& r) { return r.pupil != pupil_; }))
            context_.dialogs->message(QStringLiteral("The records could not be changed. Please try again."));
        reload();
        return showMode(Mode::Attempts);
    }
    switch (index) {
        case kAction1:
            // The message shows only when printJob() returns true.
            if (printJob(context_, [this](Printer& p) {
                    printClassRecord(p, grid_, QDate::currentDate().toString(QStringLiteral("d MMMM yyyy")));
                }))
                context_.dialogs->message(QStringLiteral("The class record is now printing."));
            break;
        case kAction2: {
            // The suggested file name carries today's date in ISO form; an empty path means the
            // teacher cancelled, and nothing is written.
            const QString path = context_.dialogs->saveFileName(
                QStringLiteral("Save the class record as"),
                QStringLiteral("Class record %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
            if (path.isEmpty()) break;
            QByteArray csv = gridCsv(grid_);
            if (!writeWholeFile(path, csv))
                context_.dialogs->message(QStringLiteral("The class record could not be saved there."));
        } break;
        case kAction3:
            // The class list opens with no name chosen, so Rename and Remove first ask for a
            // click.
            chosen_.clear();
            showMode(Mode::ClassList);
            break;
        case kAction4:
            // Deletes every pupil's records after one confirmation, then shows the emptied grid
            // from a fresh reload.
            if (!context_.dialogs->ask(QStringLiteral(
                    "Are you sure that you want to delete every pupil's records? This cannot be undone.")))
                break;
            if (!deleteResults(resultsPath(context_.paths)))
                context_.dialogs->message(
                    QStringLiteral("The records could not be deleted. Please try again."));
            reload();
            showMode(Mode::Grid);
            break;
    }
}

// Action 1 adds, 2 renames and 3 removes. The edit is made on a copy of the list and written only
// when complete; the screen's own list changes only through reload(). Adding leaves oldName empty.
void classrec::editClassList(int index) {
    QStringList list = classList_;
    const QString path = classListPath(context_.paths);
    QString oldName;
    if (index == kAction2 || index == kAction3) {
        if (chosen_.isEmpty())
            return context_.dialogs->message(QStringLiteral("Please click a pupil's name first."));
        oldName = chosen_;
    }
    if (index == kAction3) {
        if (!context_.dialogs->ask(
                QStringLiteral("Take %1 off the class list? Their records are kept until you delete them.")
                    .arg(oldName)))
            return;
        // removeAll takes out every entry with that name; the pupil's records are untouched.
        list.removeAll(oldName);
        chosen_.clear();
    } else {
        const std::optional<QString> typed = context_.dialogs->askText(
            oldName.isEmpty() ? QStringLiteral("Type the new pupil's name.")
                              : QStringLiteral("Type the new name for %1.").arg(oldName),
            oldName);
        // Cancelling, or keeping the name unchanged, leaves everything as it was.
        if (!typed || *typed == oldName) return;
        // The old name is left out of the check, as it is about to be replaced.
        QStringList others = list;
        others.removeAll(oldName);
        const QString problem = pupilNameProblem(*typed, others);
        if (!problem.isEmpty()) return context_.dialogs->message(problem);
        if (oldName.isEmpty())
            list << *typed;
        else
            list[list.indexOf(oldName)] = *typed;
        chosen_ = *typed;
    }
    // When the list cannot be written nothing else changes: the records keep their names and the
    // screen is not reloaded.
    if (!writeClassList(path, list))
        return context_.dialogs->message(
            QStringLiteral("The class list could not be saved. Please try again."));
    // A renamed pupil's records follow the new name.
    if (!oldName.isEmpty() && index == kAction2)
        changeResults(resultsPath(context_.paths), [&](ResultRecord& r) {
            // Every record is kept, since the lambda returns true; only the matching name changes.
            if (r.pupil == oldName) r.pupil = chosen_;
            return true;
        });
    // The pupil whose turn it is follows a rename, so their later results go under the new name.
    if (context_.shared.pupil == oldName && index == kAction2) context_.shared.pupil = chosen_;
    reload();
    showMode(Mode::ClassList);
}

void openClassRecord(Context& context, const std::function<void()>& closed) {
    const QString key = passwordPath(context.paths);
    Dialogs& d = *context.dialogs;
    // On first use the password is set by typing it twice before anything opens; a cancel at
    // either prompt sets nothing.
    if (!hasPassword(key)) {
        const std::optional<QString> first = d.askText(
            QStringLiteral("Choose a teacher's password for the class record (at least %1 characters). Only "
                           "someone who knows it can see pupils' results or change the class list.")
                .arg(kMinPasswordLength),
            QString(), true);
        if (!first) return;
        if (first->size() < kMinPasswordLength)
            return d.message(QStringLiteral("A password needs at least %1 characters. Nothing has been set.")
                                 .arg(kMinPasswordLength));
        // Hashing starts while the teacher types the password again; get() waits for it only once
        // both typings agree.
        std::future<QByteArray> hash = hashAhead(*first);
        const std::optional<QString> again =
            d.askText(QStringLiteral("Type the same password again."), QString(), true);
        if (!again) return;
        if (*again != *first)
            return d.message(QStringLiteral("The two passwords were not the same. Nothing has been set."));
        if (!keepHash(key, hash.get()))
            return d.message(QStringLiteral("The password could not be kept in the worksheet folder."));
    } else {
        // The check is fed the text as it is typed, and matches() decides on the final text.
        PasswordCheck check(key);
        const std::optional<QString> typed =
            d.askText(QStringLiteral("Type the teacher's password to open the class record."), QString(),
                      true, [&check](const QString& text) { check.typed(text); });
        if (!typed) return;
        if (!check.matches(*typed)) return d.message(QStringLiteral("That password is not right."));
    }
    // Reached only with a right or newly set password. A class record already loaded is brought to
    // the front as it is; otherwise make builds one, copying closed into it.
    context.screens->open(screen::kClassRecord,
                          [&](QWidget* parent) { return new classrec(context, closed, parent); });
}

}  // namespace bt
