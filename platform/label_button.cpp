/*
 * Implements the label-button widget and the program-wide hooks around it. A mouse release, the
 * keys Enter, Return and Space, and the accessibility press action all end in clicked(index), and
 * only while the label is active. setActive also makes the widget transparent to the mouse and
 * moves the focus off it. paintEvent draws the fill, border, focus ring and text each time from
 * the stored state. Two installers, each run once through a function-local static, register an
 * accessibility factory and an application-wide filter that swallows double-clicks on toolkit
 * buttons.
 */
#include "label_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "colours.h"
#include "fonts.h"
#include "twips.h"

namespace bt {

LabelButton::LabelButton(const QString& name, int index, const QString& caption, QWidget* parent)
    : QWidget(parent), index_(index), caption_(caption), text_(colours::kYellow) {
    setObjectName(name);
    // The index is also set as a dynamic property, so code holding only the QObject can read it
    // through property().
    setProperty("index", index);
    setAccessibleName(caption);
    // Mouse tracking delivers moves with no button held, so hovered fires as the pointer crosses
    // the label.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LabelButton::press() {
    if (active_) Q_EMIT clicked(index_);
}

void LabelButton::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void LabelButton::setLit(bool lit) {
    // Repaints only when the state changes.
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void LabelButton::setActive(bool active) {
    active_ = active;
    // An inactive label lets mouse events through to the widget beneath, so it neither hovers nor
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    // The focus moves to the next widget so it does not stay on a label that can no longer take
    // it.
    if (!active && hasFocus()) focusNextChild();
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void LabelButton::setBackColour(const QColor& colour) {
    back_ = colour;
    update();
}

void LabelButton::setTextColour(const QColor& colour) {
    text_ = colour;
    update();
}

void LabelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = rect();
    const bool focused = hasFocus();
    // Unlit and unfocused, nothing is filled, so the parent shows through behind the text.
    if (lit_ || focused) p.fillRect(box, back_);
    // A black border one design pixel wide, and the text inside a margin, both at the display scale.
    const int line = shownPixels(1);
    p.fillRect(box.x(), box.y(), box.width(), line, Qt::black);
    p.fillRect(box.x(), box.bottom() - line + 1, box.width(), line, Qt::black);
    p.fillRect(box.x(), box.y(), line, box.height(), Qt::black);
    p.fillRect(box.right() - line + 1, box.y(), line, box.height(), Qt::black);
    if (focused) {  // the focus ring: two design pixels in the text's colour, inside the border
        const int ring = shownPixels(2);
        const QRect r = box.adjusted(line + ring / 2, line + ring / 2, -line - ring / 2, -line - ring / 2);
        p.setPen(QPen(text_, ring));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(font());
    p.setPen(active_ ? text_ : colours::kInactive);
    // The text keeps a two-design-pixel margin left and right and clears the border top and
    // bottom.
    const int across = shownPixels(2);
    drawScreenText(p, box.adjusted(across, line, -across, -line), Qt::AlignCenter | Qt::TextWordWrap,
                   caption_);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (active_) Q_EMIT hovered(index_);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Only a left press arms a click; the release checks this flag.
    pressed_ = event->button() == Qt::LeftButton;
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool wasPressed = pressed_;
    pressed_ = false;
    // A click needs the press and the release both made with the left button and the release
    // inside the label, so dragging off before release cancels it.
    if (active_ && wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked(index_);
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // The double-click event takes the place of the second press, so clearing pressed_ makes its
    // release fire nothing.
    pressed_ = false;
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            press();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void LabelButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so that the fill and the ring follow the focus.
    update();
}

void LabelButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

namespace {

class AccessibleLabelButton final : public QAccessibleWidget {
  public:
    explicit AccessibleLabelButton(LabelButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
    LabelButton* button() const { return static_cast<LabelButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? button()->caption() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // An inactive label is reported disabled, matching press() doing nothing then.
        s.disabled = !button()->isActive();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) button()->press();
    }
};

// Any other widget marked as a button: named by its accessible name, pressed as Enter presses it.
class AccessibleKeyButton final : public QAccessibleWidget {
  public:
    explicit AccessibleKeyButton(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // The press is delivered as a Return key press, so the widget acts as it does for Enter
        // from the keyboard.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &enter);
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    // The class name is matched before the cast; a failed cast falls through to the tests below.
    if (className == QLatin1String("bt::LabelButton"))
        if (auto* button = qobject_cast<LabelButton*>(object)) return new AccessibleLabelButton(button);
    if (className == QLatin1String("bt::PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->property(kAccessibleButton).toBool())
        return new AccessibleKeyButton(widget);
    // nullptr leaves the object to the toolkit's other factories and its default interfaces.
    return nullptr;
}

}  // namespace

namespace {

class OneClickButtons final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true swallows the event: every double-click aimed at a QAbstractButton is
        // dropped, while the single presses and releases still reach it.
        return event->type() == QEvent::MouseButtonDblClick && qobject_cast<QAbstractButton*>(watched);
    }
};

}  // namespace

void installOneClickButtons() {
    // The static makes repeated calls install the filter only once; parented to the application,
    // it lives as long as the application does.
    static OneClickButtons* const filter = [] {
        auto* f = new OneClickButtons(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

void installAccessibility() {
    static const bool installed = [] {
        // The static's initialiser runs once, so the factory is registered only once.
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace bt
