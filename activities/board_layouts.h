#pragma once
// A drag-and-drop activity as data: items, texts, target boxes, home slots, sizes, pictures and captions,
// in twips from the screen's top-left, copied as written in the layouts. A topic's file holds one for each
// of its activities (topic_file.h).

#include <QList>
#include <QString>
#include <optional>

#include "board.h"
#include "twips.h"

namespace bt {

struct BoardItem {
    QString answer;
    int targetLeft = 0;
    int targetTop = 0;
    int homeLeft = 0;
    int homeTop = 0;
    int homeWidth = 0;  // as stored, 0 when the layout gives none; see BoardLayout::homeSizing
    int homeHeight = 0;
    QString group;  // grouped marking: the item's group ("In a Pond"); empty otherwise
    bool operator==(const BoardItem&) const = default;
};

struct BoardPicture {
    QString file;
    TwipsBox box;
    bool operator==(const BoardPicture&) const = default;
};

struct BoardCaption {
    QString name;    // "Label7"
    int index = -1;  // -1 when the control is not in an array
    QString text;
    TwipsBox box;
    bool serif = false;  // Times New Roman, otherwise Tahoma bold
    double points = 12;
    int red = 255, green = 255, blue = 0;
    int align = 0;             // Qt::Alignment flags
    bool instruction = false;  // says what the pupil is to do: read aloud when the board opens
    bool operator==(const BoardCaption&) const = default;
};

// The title, Label6: the topic page's title in yellow Times New Roman, centred.
struct BoardTitle {
    TwipsBox box;
    double points = 24;
    bool operator==(const BoardTitle&) const = default;
};

struct BoardLayout {
    enum class HomeSizing {
        Stored,      // home slots keep their stored size
        LabelSize,   // home slots take the labels' width and height at load
        LabelWidth,  // home slots take the labels' width at load
    };
    enum class Marking {
        OwnBox,  // a label scores on its own target box only
        Group,   // a label scores on any target box of its group
    };

    int labelWidth = 0;  // draggable labels and target boxes
    int labelHeight = 0;
    double labelPoints = 12;
    bool wrap = false;  // label text wraps inside the label
    HomeSizing homeSizing = HomeSizing::Stored;
    Marking marking = Marking::OwnBox;
    BoardTitle title;
    QList<BoardItem> items;
    QList<BoardPicture> pictures;
    QList<BoardCaption> captions;
    bool operator==(const BoardLayout&) const = default;
};

// The board a layout starts with: target boxes and home slots as the screen's load leaves them.
Board boardOf(const BoardLayout& layout);

// What makes a layout unusable, with the place in it ("items[2].home"): a box off the screen, a home slot
// on a target box or on another home slot, two target boxes on each other, or a box where a label let go
// exactly on it would not stay (another box's capture zone, tested first, takes it). None when the board
// works.
struct LayoutProblem {
    QString place;
    QString what;
};
std::optional<LayoutProblem> layoutProblem(const BoardLayout& layout);

}  // namespace bt
