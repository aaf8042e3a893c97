#pragma once
// What an activity hands the results screen once it is marked: the quiz's session and the drag-and-drop
// boards yield one of these.

#include <QString>
#include <QStringList>

namespace bt {

struct ActivityResult {
    int score = 0;  // right answers or items
    int outof = 0;  // what the activity is marked out of: 10 for a quiz, the board's labels otherwise
    // The certificate's title line: the quiz's heading ("Brambleton"); empty after a board.
    QString certtitle{};
    // A quiz only: one line per wrong or unanswered question, in question order (" 3. " followed by the
    // question).
    bool quiz = false;
    QStringList wrongLines{};
    // What was taken: the worksheet's title after a quiz, the topic's after a board.
    QString title{};
    // The numbers (from 1, rising) of the questions wrong or left blank, or of the labels not on a box of
    // their own; and the seconds from the activity's first screen to its marking.
    QList<int> wrong{};
    int seconds = 0;
    // Which activity it was: "quiz", or a topic's board ("labelling", "ordering", "labelling 2"), with the
    // key of the topic it belongs to ("parts"); a worksheet from the catalogue has no topic, and title
    // names it.
    QString activity{};
    QString topic{};
};

}  // namespace bt
