// Every kind of screen on windows of three sizes, driven only by the pointer (a finger on the largest) at
// places taken from the 800 x 600 layout: if a control is not where the scaled layout says, the walk goes
// wrong.
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "grey.h"
#include "picture_box.h"
#include "test_program.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// A control's place on its screen in design pixels (800 x 600), and its font's pixel size.
struct Place {
    QRectF box;
    double font;
};
using Layout = QMap<QString, Place>;

// The controls a pupil sees, by name, index and (for look-alikes) their order.
Layout layoutOf(QWidget* screen, double scale) {
    Layout layout;
    for (QWidget* c : screen->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(u"qt_"_s) || !c->isVisibleTo(screen))
            continue;
        QString key = c->objectName();
        if (c->property("index").isValid()) key += u'/' + QString::number(c->property("index").toInt());
        for (int n = 2; layout.contains(key); ++n) key = key.section(u'#', 0, 0) + u'#' + QString::number(n);
        const QRect r(c->mapTo(screen, QPoint(0, 0)), c->size());
        layout[key] = Place{QRectF(r.x() / scale, r.y() / scale, r.width() / scale, r.height() / scale),
                            c->font().pixelSize() / scale};
    }
    return layout;
}

}  // namespace

class TestDisplay : public ProgramTest {
    Q_OBJECT
    QMap<QString, Layout> designed_;  // each screen's layout on an 800 x 600 window
    double scale_ = 1;
    QString size_;
    QPointingDevice* finger_ = nullptr;  // taps and drags by touch when set, else by the mouse
    QPoint lastTap_;

    Grey& window() { return t_->program().grey(); }

    // A window of that size, the program started on it, and a worksheet in the catalogue.
    bool startAt(QSize size) {
        t_ = std::make_unique<TestProgram>();
        size_ = u"%1x%2"_s.arg(size.width()).arg(size.height());
        scale_ = std::min(size.width() / 800.0, size.height() / 600.0);
        if (!t_->addWorksheets({u"Test sheet"_s}) || !t_->start()) return false;
        window().resize(size);
        return QTest::qWaitFor([&] { return window().size() == size; });
    }

    // Every control of the screen on top is where the design puts it, scaled, with its text to scale.
    void visit(const QString& name) {
        QCOMPARE(t_->top(), name);
        QWidget* screen = t_->screen(name);
        const Layout layout = layoutOf(screen, scale_);
        if (scale_ == 1) designed_[name] = layout;
        const Layout& designed = designed_[name];
        for (auto it = designed.begin(); it != designed.end(); ++it) {
            const Place seen = layout.value(it.key(), {QRectF(-9, -9, 0, 0), 0});
            const QRectF d(seen.box.topLeft() - it->box.topLeft(), seen.box.size() - it->box.size());
            QVERIFY2(qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1 && qAbs(d.width()) <= 1 && qAbs(d.height()) <= 1 &&
                         qAbs(seen.font - it->font) < 1,
                     qPrintable(size_ + u' ' + name + u' ' + it.key() +
                                u" is missing, misplaced or not to scale"_s));
        }
        if (scale_ == 1) reachable(screen);
    }

    // Tab goes round every control a pupil can use, and never leaves the screen; each is, for a screen
    // reader, a named button, option button, tick box or box. Every picture shown is a named graphic.
    void reachable(QWidget* screen) {
        QVERIFY2(!screen->accessibleName().isEmpty(), qPrintable(screen->objectName() + u" has no name"_s));
        for (PictureBox* picture : screen->findChildren<PictureBox*>()) {
            if (!picture->isVisibleTo(screen) || !picture->hasPicture()) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
            QVERIFY2(a->role() == QAccessible::Graphic && !a->text(QAccessible::Name).isEmpty(),
                     qPrintable(screen->objectName() + u" has a picture without words"_s));
        }
        QList<QWidget*> controls;
        for (QWidget* c : screen->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<LabelButton*>(c);
            if (c->isVisibleTo(screen) &&
                (label ? label->isActive()
                       : c->inherits("QAbstractButton") || c->inherits("QLineEdit") ||
                             c->inherits("bt::DragLabel")))
                controls << c;
        }
        QSet<QObject*> reached;    // the controls Tab reached, and the groups of option buttons it reached
        QWidget* first = nullptr;  // once round, back to the first control Tab reached
        for (int i = 0; i < 200 && (i < 2 || QApplication::focusWidget() != first); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (i == 0) first = focus;
            QVERIFY2(screen->isAncestorOf(focus), qPrintable(screen->objectName()));
            reached << focus << (focus->inherits("QRadioButton") ? focus->parent() : focus);
        }
        for (QWidget* c : controls) {
            const QString what =
                screen->objectName() + u' ' + c->objectName() + u'/' + c->property("index").toString();
            // Option buttons are one stop for Tab, as the toolkit has it; the arrow keys move among them.
            QVERIFY2(reached.contains(c) || (c->inherits("QRadioButton") && reached.contains(c->parent())),
                     qPrintable(what + u" is not reached by Tab"_s));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(what + u" has no name"_s));
            QVERIFY2(QSet<QAccessible::Role>({QAccessible::Button, QAccessible::RadioButton,
                                              QAccessible::CheckBox, QAccessible::EditableText})
                         .contains(a->role()),
                     qPrintable(what + u" has no role"_s));
        }
    }

    // Where a control of the design layout is in the window now (its centre, or its indicator's).
    QPoint at(const QString& on, const QString& key) {
        const QRectF box = designed_[on].value(key).box;
        const QWidget* c = t_->find(on, key.section(u'/', 0, 0), key.section(u'/', 1).toInt());
        const bool indicator = c && (c->inherits("QRadioButton") || c->inherits("QCheckBox"));
        const QPointF point = indicator ? QPointF(box.left() + 10, box.center().y()) : box.center();
        return t_->screen(on)->mapTo(&window(), (point * scale_).toPoint());
    }
    // Pressed at one point of the window, moved in steps to another and let go, by finger or mouse; the
    // mouse's events go to whatever is under the press, as the window system sends them.
    void stroke(QPoint from, QPoint to) {
        QWidget* held = window().childAt(from);
        const int steps = from == to ? 0 : 4;
        if (finger_) QTest::touchEvent(&window(), finger_).press(0, from);
        if (!finger_) QTest::mousePress(held, Qt::LeftButton, {}, held->mapFrom(&window(), from));
        for (int step = 1; step <= steps; ++step) {
            const QPoint p = from + (to - from) * step / steps;
            if (finger_) QTest::touchEvent(&window(), finger_).move(0, p);
            if (!finger_) QTest::mouseMove(held, held->mapFrom(&window(), p));
        }
        if (finger_) QTest::touchEvent(&window(), finger_).release(0, to);
        if (!finger_) QTest::mouseRelease(held, Qt::LeftButton, {}, held->mapFrom(&window(), to));
    }
    // A tap on a control where the scaled layout puts it, which must be the control under that point.
    void tap(const QString& on, const QString& key) {
        QPoint p = at(on, key);
        // Two taps on one spot are a double-click (one click), and the test's taps come at once: a second
        // tap on a spot lands a little aside, as a finger's does.
        if (finger_ && (p - lastTap_).manhattanLength() < 10) p += QPoint(24, 0);
        lastTap_ = p;
        QWidget* hit = window().childAt(p);
        const QPointer<QWidget> meant = t_->find(on, key.section(u'/', 0, 0), key.section(u'/', 1).toInt());
        QVERIFY2(hit && meant && (hit == meant || meant->isAncestorOf(hit)),
                 qPrintable(size_ + u" not found where expected: "_s + on + u' ' + key));
        stroke(p, p);
        if (auto* option = qobject_cast<QRadioButton*>(meant.data())) QVERIFY(option->isChecked());
        settle();
    }

  private Q_SLOTS:
    void everyScreenAtEverySize() {
        // Taps from the title screen through every kind of screen: where, what, and the screen then on top.
        const char* const kWalk[][3] = {
            {"Titlefrm", "Command1", "intro0"},    {"intro0", "Label2/1", "parts"},  // Parts of a Plant
            {"parts", "Label3/0", "multiple"},     {"multiple", "Option1/2", "multiple"},
            {"multiple", "Label3/2", "parts"},     {"parts", "Label3/1", "partslab"},  // Labelling Activity
            {"partslab", "Label3/0", "parts"},     {"parts", "Label3/2", "intro0"},
            {"intro0", "Label2/20", "guide"},      {"guide", "Label3/2", "guide"},      // Next Page
            {"guide", "Label3/1", "intro0"},       {"intro0", "Label2/15", "teacher"},  // Introduction
            {"teacher", "Label3/2", "intro0"},     {"intro0", "Label2/17", "wizard"},
            {"wizard", "Label3/0", "intro0"},      {"intro0", "Label2/18", "worksheets"},
            {"worksheets", "Label2/1", "multiple"}};
        for (const QSize size : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
            QVERIFY(startAt(size));
            // On the largest window, a whiteboard's: every tap and the drag by a finger.
            finger_ = size.width() == 1920 ? QTest::createTouchDevice() : nullptr;
            QSet<QString> seen;
            for (const auto& [onName, keyName, thenName] : kWalk) {
                const QString on = QString::fromLatin1(onName), key = QString::fromLatin1(keyName);
                if (!seen.contains(on)) visit(on);
                seen << on;
                if (on == u"partslab"_s) {  // a label dragged onto its box snaps to it
                    stroke(at(on, u"Label2/0"_s), at(on, u"Label1/0"_s));
                    QCOMPARE(t_->find(on, "Label2", 0)->pos(), t_->find(on, "Label1", 0)->pos());
                }
                tap(on, key);
                QVERIFY2(t_->top() == QLatin1String(thenName),
                         qPrintable(size_ + u' ' + on + u' ' + key + u" -> "_s + t_->top()));
            }
            QCOMPARE(t_->text(kQuiz, "Label4"), u"Question 1"_s);
            QVERIFY(t_->answerQuiz({3}));
            QTRY_VERIFY(t_->find<LabelButton>(kResults, "Label3", 1)->isLit());
            visit(kResults);
            tap(kResults, u"Label3/0"_s);  // Check Wrong Answers
            visit(kWrong);
        }
    }
};

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
