#pragma once
// The class record, for the teacher only (behind the teacher's password): a grid of the class, one row per
// pupil and one column per activity anyone has done, each cell the pupil's best and latest score coloured
// by how the latest went; a pupil's attempts, newest first, with the questions they got wrong; and the
// class list, to add, rename and remove pupils. The grid prints (A4 landscape, 30 pupils to a page) and
// saves as CSV; a pupil's records, or all records, can be deleted, asked first.

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

#include "class_record.h"
#include "label_button.h"
#include "screen.h"

namespace bt {

struct Context;
class Printer;

// A table of text cells under a header row, drawn in the program's look. A click, or Enter on the cell
// the arrow keys have reached, reports the cell; row and column count from 0 below the header.
class RecordTable : public QWidget {
    Q_OBJECT
  public:
    struct Cell {
        QString text;
        QColor back;
    };
    explicit RecordTable(QWidget* parent);
    // Column widths in twips and their headings; then the rows, each a cell per column.
    void setColumns(const QList<int>& widths, const QStringList& headings);
    void setRows(const QList<QList<Cell>>& rows);
    // Every column's text to the left (a list of names), or only the first's (a table).
    void setAllLeft(bool allLeft) { allLeft_ = allLeft; }
    int rowCount() const { return int(rows_.size()); }
    QString text(int row, int column) const { return rows_.value(row).value(column).text; }

  Q_SIGNALS:
    void cellChosen(int row, int column);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect cellRect(int row, int column) const;

    QList<int> widths_;
    QStringList headings_;
    QList<QList<Cell>> rows_;
    int row_ = 0;
    int column_ = 0;
    bool allLeft_ = false;
};

class classrec : public Screen {
    Q_OBJECT
  public:
    static constexpr int kRows = 15;    // pupils or attempts on a page of the screen
    static constexpr int kColumns = 6;  // activities on a page of the screen

    enum class Mode { Grid, Attempts, ClassList };

    classrec(Context& context, std::function<void()> closed, QWidget* parent);
    ~classrec() override;
    void load() override;

    Mode mode() const { return mode_; }

  private:
    void reload();
    void showMode(Mode mode);
    void Label3_Click(int index);
    void Table_Chosen(int row, int column);
    void editClassList(int index);

    Context& context_;
    std::function<void()> closed_;
    Mode mode_ = Mode::Grid;
    QStringList classList_;
    QList<ResultRecord> records_;
    ClassGrid grid_;
    QString problems_;  // what the files held that could not be read
    int rowPage_ = 0;
    int columnPage_ = 0;
    QString pupil_;   // whose attempts are shown
    QString chosen_;  // the name chosen on the class list
    QLabel* label1_;
    QLabel* label4_;
    RecordTable* table_;
    std::array<LabelButton*, 8> label3_{};
};

// Asks for the teacher's password (set the first time: typed twice) and opens the class record when it is
// right. closed runs when the screen goes (the class list may have changed).
void openClassRecord(Context& context, const std::function<void()>& closed);

}  // namespace bt
