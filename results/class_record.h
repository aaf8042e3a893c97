#pragma once
// The class record: the teacher's class list and every finished activity of its pupils, kept beside the
// worksheets, so that a school's shared worksheet folder holds the whole school's records.
//
// Both are UTF-8 CSV files with a header row, as a spreadsheet opens them (a byte-order mark first, so that
// every spreadsheet takes the accents right; lines end CR LF). "class.csv" holds one pupil's name a row;
// "results.csv" one finished activity a row. A field holding a comma, a double quote or a blank at either
// end is put in double quotes, a quote inside doubled. A field a spreadsheet would take for a formula
// (beginning =, +, - or @), or beginning with an apostrophe, has an apostrophe put before it, which reading
// takes off again.
//
// Both change under the register's rules: a change takes the file's lock first. The class list is replaced
// whole. Results are only ever appended, a record in one write, synced to the disk before the lock goes: a
// program killed at any moment loses at most the record it was writing, and a record cut short is left as
// one row that cannot be read, which the next record starts after. Nothing that cannot be read is ever
// rewritten or dropped, except by deleting every record.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "activity_result.h"

class QDateTime;

namespace bt {

class ContentPaths;
class Printer;

inline constexpr int kPupilNameLength = 25;  // the certificate's name box holds 25 characters
inline constexpr int kMaxPupils = 1000;

// One finished activity.
struct ResultRecord {
    QString when;      // local date and time to the second: "2026-12-13 14:05:09"
    QString pupil;     // as on the class list
    QString activity;  // the topic's title, or the worksheet's
    QString kind;      // "quiz", the board's name ("labelling", "ordering"), or "worksheet"
    int score = 0;
    int outof = 0;
    QList<int> wrong;  // the questions or labels (from 1, rising) that were wrong or left blank
    int seconds = 0;   // from the activity's first screen to its results
    bool operator==(const ResultRecord&) const = default;
};

// What a file held: what could be read, and one sentence naming the rows that could not be (empty when
// every row was read, or there was no file).
struct ClassList {
    QStringList pupils;
    QString problem;
};
struct ResultRecords {
    QList<ResultRecord> records;
    QString problem;
};

QString classListPath(const ContentPaths& paths);
QString resultsPath(const ContentPaths& paths);

// The class at a glance: one row per pupil (the class list's, then any other who has records), one column
// per activity that anyone has done (by activity, then kind), each cell the pupil's best and latest score.
struct RecordCell {
    int attempts = 0;  // none: the pupil has not done it
    int best = 0;
    int latest = 0;
    int outof = 0;  // of the latest attempt
};
struct ActivityColumn {
    QString activity;
    QString kind;
    bool operator==(const ActivityColumn&) const = default;
};
struct ClassGrid {
    QStringList pupils;
    QList<ActivityColumn> activities;
    QList<RecordCell> cells;  // row by row
    const RecordCell& cell(int pupil, int activity) const {
        return cells[pupil * activities.size() + activity];
    }
};
ClassGrid classGrid(const QStringList& classList, const QList<ResultRecord>& records);
// The grid as CSV for a spreadsheet: a row per pupil, a column per activity, each cell "best / latest".
QByteArray gridCsv(const ClassGrid& grid);

// Prints the grid on A4 landscape, 30 pupils and as many activities as fit to a page, under a heading
// with the date ("13 December 2026").
inline constexpr int kPupilsPrinted = 30;
void printClassRecord(Printer& printer, const ClassGrid& grid, const QString& date);

// The record of an activity finished by the pupil at that moment: a topic's quiz is of kind "quiz", a
// teacher's worksheet "worksheet", a board by its activity's name.
ResultRecord recordOf(const ActivityResult& result, const QString& pupil, const QDateTime& at);

// Why a name cannot go on the class list beside these names; empty when it can.
QString pupilNameProblem(const QString& name, const QStringList& pupils);

ClassList readClassList(const QByteArray& bytes);
ClassList readClassListFile(const QString& path);
// Replaces the class list with these names; false when it could not be written.
bool writeClassList(const QString& path, const QStringList& pupils);

ResultRecords readResults(const QByteArray& bytes);
ResultRecords readResultsFile(const QString& path);
// A record's row, ended by CR LF.
QByteArray resultRow(const ResultRecord& record);
// Adds the record at the end of the results file, making the file when there is none; false when it could
// not be written.
bool appendResult(const QString& path, const ResultRecord& record);
// Rewrites the results file with each record that `change` keeps (returning true), as it leaves it; rows
// that cannot be read are kept as they are. False, and the file unchanged, when it could not be done.
bool changeResults(const QString& path, const std::function<bool(ResultRecord&)>& change);
// Deletes every record, the rows that cannot be read too; false when the file is still there.
bool deleteResults(const QString& path);

}  // namespace bt
