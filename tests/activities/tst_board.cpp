#include <QTest>

#include "board.h"
#include "topic_file.h"

using namespace bt;
using namespace Qt::StringLiterals;

namespace {

// Puts every label on the target box of the given item (perm[k] for label k) and returns the board.
Board placed(const BoardLayout& layout, const QList<int>& perm) {
    Board b = boardOf(layout);
    for (int k = 0; k < perm.size(); ++k) b.place(k, {b.target(perm[k]).left, b.target(perm[k]).top});
    return b;
}

// The shipped boards, from their topic files.
const TopicCatalogue& shipped() {
    static const TopicCatalogue topics = loadTopics(ContentPaths(
        QStringLiteral(BRAMBLETON_SOURCE_CONTENT), QStringLiteral(BRAMBLETON_SOURCE_CONTENT "/multiple")));
    return topics;
}
// A shipped board by its screen's name: "partslab", "partsord" or "localityord".
const BoardLayout& shippedBoard(const QString& name) {
    const Topic* topic = shipped().atEntry(name.startsWith(u"parts") ? 1 : 10);
    return topic->activities[name == u"partslab" ? 0 : 1].layout;
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(shipped().atEntry(1) && shipped().atEntry(10)); }

    // A box at 1000, 2000, 600 x 300 captures 700 < x < 1600, 1850 < y < 2300. Half of an odd size:
    // 1845 / 2 = 922.5, so a box at 240 reaches left to -682.5 exactly.
    void captureZones() {
        const BoardBox box{1000, 2000, 600, 300}, odd{240, 3240, 1845, 615};
        const struct {
            const char* name;
            const BoardBox& box;
            float x, y;
            bool captured;
        } points[] = {{"left edge excluded", box, 700, 2000, false},
                      {"one twip inside the left edge", box, 701, 2000, true},
                      {"right edge excluded", box, 1600, 2000, false},
                      {"one twip inside the right edge", box, 1599, 2000, true},
                      {"top edge excluded", box, 1000, 1850, false},
                      {"bottom edge excluded", box, 1000, 2300, false},
                      {"just inside the bottom edge", box, 1000, 2299.5, true},
                      {"odd width: the half-twip edge excluded", odd, -682.5, 3240, false},
                      {"odd width: just inside", odd, -682, 3240, true},
                      {"odd height: the half-twip edge excluded", odd, 240, 3240 - 307.5, false}};
        for (const auto& p : points) QVERIFY2(p.box.captures(p.x, p.y) == p.captured, p.name);
    }

    void dragCentresTheLabelOnThePointer() {
        Board b = boardOf(shippedBoard(QStringLiteral("partslab")));
        const BoardPoint start = b.label(0);
        b.drag(0, 1965 / 2.0f, 375 / 2.0f);  // pointer at the label's centre: no jump
        QCOMPARE(b.label(0), start);
        b.drag(0, 0, 0);  // pointer at the label's corner: the centre jumps there
        QCOMPARE(b.label(0), (BoardPoint{start.x - 982.5f, start.y - 187.5f}));
        b.drag(0, -100000, -100000);  // no bound
        QVERIFY(b.label(0).x < -90000);
    }

    void snailHomeSlotCapture() {
        Board b = boardOf(shippedBoard(QStringLiteral("localityord")));
        QCOMPARE(b.home(0).width, 2565.f);  // the slots take the labels' width
        b.place(0, {3680, 6600});
        b.drop(0);
        QCOMPARE(b.label(0), (BoardPoint{4680, 6600}));  // back to its own slot
        b.place(0, {3360, 6600});
        b.drop(0);
        QCOMPARE(b.label(0), (BoardPoint{2040, 6600}));  // taken by the slot of item 5
    }

    // Own-box boards count each label on its own box; grouped ones, each on a box of its group.
    void marking() {
        const struct {
            const char* name;
            QString board;
            QList<int> perm;  // label k on the target box of item perm[k]
            int score;
            bool complete;
        } rows[] = {{"two on one box, one box empty", u"partslab"_s, {0, 0, 2, 3, 4, 5, 6}, 6, true},
                    {"one label left home", u"partslab"_s, {0, 1, 2, 3, 4, 5}, 6, false},
                    {"first two exchanged", u"partsord"_s, {0, 4, 2, 3, 1}, 3, true},
                    {"two pond animals on one box", u"localityord"_s, {0, 1, 2, 3, 3, 5, 6, 7, 8}, 9, true},
                    {"a tree animal in the pond", u"localityord"_s, {0, 1, 2, 3, 4, 6, 6, 7, 8}, 8, true}};
        for (const auto& r : rows) {
            const BoardLayout& layout = shippedBoard(r.board);
            const Board b = placed(layout, r.perm);
            const ActivityResult result = b.result();
            QVERIFY2(b.mark() == r.score && result.score == r.score && b.complete() == r.complete, r.name);
            QVERIFY2(result.outof == int(layout.items.size()) && !result.quiz && result.certtitle.isEmpty(),
                     r.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
