/*
 * Gives each screen its keyboard and pointer behaviour, and places controls in twips at the
 * display scale. place(), setTwipsSize(), setShownFont() and setShownLineWidth() each apply the
 * scaled value and keep the design value in a widget property. layOutShown() later reads those
 * properties back to rescale a whole tree when the scale changes. A Screen keeps its label-buttons
 * for the hover rules and its exit button for Escape. It rebuilds the reading-order list of
 * focusable controls on every Tab or arrow key, so controls shown, hidden, enabled or disabled
 * since the last key are taken into account.
 */
#include "screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "colours.h"
#include "fonts.h"
#include "label_button.h"
#include "page_view.h"
#include "picture_box.h"

namespace bt {

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Brambleton"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

LabelButton* Screen::addButton(const QString& name, int index, const QString& caption, const TwipsBox& box,
                               double points) {
    auto* button = new LabelButton(name, index, caption, this);
    setupControl(button, name, box, screenFont(QStringLiteral("Tahoma"), points, true), QColor(), index);
    // The rule is read when the pointer arrives, not when the button is made, so a setHoverRules()
    // call made later still governs buttons already added.
    connect(button, &LabelButton::hovered, this, [this, button] {
        if (lightOnHover_) button->setLit(true);
    });
    buttons_.append(button);
    return button;
}

LabelButton* Screen::addExitButton(const QString& name, int index, const TwipsBox& box, double points) {
    exit_ = addButton(name, index, QStringLiteral("Exit"), box, points);
    return exit_;
}

void Screen::setHoverRules(bool lightOnHover, bool unlightOnBackground) {
    lightOnHover_ = lightOnHover;
    unlightOnBackground_ = unlightOnBackground;
}

void Screen::unlightButtons() {
    for (LabelButton* button : buttons_) button->setLit(false);
}

QList<QWidget*> Screen::tabOrder() const {
    QList<QWidget*> order;
    for (QWidget* w : findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) order.append(w);
    // Rows of 240 twips (about a line of small text): controls whose tops lie in one are on one row.
    const int row = shown(240);
    // Controls are grouped by the row band their top falls in, then ordered by left edge. With
    // rows 16 pixels tall, tops at 100 and 110 share row 6 and sort left to right, while a top at
    // 95 is in row 5 and comes first. Tops a pixel apart can still land in neighbouring bands.
    const auto key = [this, row](QWidget* w) {
        const QPoint at = w->mapTo(this, QPoint(0, 0));
        return std::pair(at.y() / row, at.x());
    };
    // stable_sort keeps the findChildren() order for controls with equal keys.
    std::stable_sort(order.begin(), order.end(), [&key](QWidget* a, QWidget* b) { return key(a) < key(b); });
    return order;
}

bool Screen::focusNextPrevChild(bool next) {
    const QList<QWidget*> order = tabOrder();
    // Returning true even with nothing to focus keeps Tab from moving the focus out of the screen.
    if (order.isEmpty()) return true;
    const qsizetype at = order.indexOf(focusWidget());
    const qsizetype n = order.size();
    // Steps forward or back with wrap-around; adding n - 1 instead of subtracting 1 keeps the
    // index non-negative. With 4 controls and the focus on the first, Shift+Tab gives (0 + 3) % 4
    // = 3, the last. A focus outside the list goes to the first control or the last.
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Screen::moveFocusToward(int key) {
    const QList<QWidget*> order = tabOrder();
    QWidget* from = focusWidget();
    // With the focus off the list (no focus, or a control that Tab skips), any arrow key focuses
    // the first control in reading order.
    if (!order.contains(from)) {
        if (!order.isEmpty()) order.first()->setFocus(Qt::TabFocusReason);
        return;
    }
    const auto centre = [this](QWidget* w) { return w->mapTo(this, w->rect().center()); };
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const int sign = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1;
    QWidget* best = nullptr;
    int bestScore = 0;
    for (QWidget* w : order) {
        const QPoint d = centre(w) - centre(from);
        const int along = sign * (across ? d.x() : d.y());
        const int aside = std::abs(across ? d.y() : d.x());
        // Nearest in the key's direction; a step to the side counts three times as far.
        if (w == from || along <= 0) continue;
        // For example, a control 100 pixels below and 20 aside scores 160, while one 150 pixels
        // straight below scores 150 and wins. Controls level with the focus or behind it are
        // skipped, so at the edge the focus stays put.
        const int score = along + 3 * aside;
        if (!best || score < bestScore) best = w, bestScore = score;
    }
    if (best) best->setFocus(Qt::TabFocusReason);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Without a shown, active exit button, Escape falls through to QWidget's handling.
    if (key == Qt::Key_Escape) {
        if (exit_ && exit_->isVisible() && exit_->isActive()) {
            exit_->press();
            return;
        }
    } else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        // Arrow keys reach here only when the focused child left them unhandled, and they are
        // consumed whether or not a control is found.
        moveFocusToward(key);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Screen::mouseMoveEvent(QMouseEvent* event) {
    // Accepting keeps the move from reaching the parent window.
    event->accept();
    if (unlightOnBackground_) unlightButtons();
}

namespace {

// Names of the widget properties that keep design values for layOutShown(); each is set only by
// the helper that scales that value.
const char* const kBox = "twipsBox";
const char* const kSize = "twipsSize";
const char* const kFont = "designFont";
const char* const kLineWidth = "designLineWidth";

void applyShown(QWidget* w) {
    const QVariant box = w->property(kBox);
    // Each value is applied again only if its property was set, so widgets placed some other way
    // keep their geometry.
    if (box.isValid()) {
        const QRect r = box.toRect();
        w->setGeometry(TwipsBox{r.x(), r.y(), r.width(), r.height()}.shownRect());
    }
    const QVariant size = w->property(kSize);
    if (size.isValid()) w->setFixedSize(shown(size.toSize().width()), shown(size.toSize().height()));
    const QVariant font = w->property(kFont);
    if (font.isValid()) w->setFont(shownFont(font.value<QFont>()));
    const QVariant line = w->property(kLineWidth);
    // The line width applies only to frames; on any other widget the stored value is ignored.
    if (line.isValid())
        if (auto* frame = qobject_cast<QFrame*>(w)) frame->setLineWidth(shownPixels(line.toInt()));
}

}  // namespace

void place(QWidget* control, const TwipsBox& box) {
    control->setProperty(kBox, QRect(box.left, box.top, box.width, box.height));
    control->setGeometry(box.shownRect());
}

void setTwipsSize(QWidget* widget, int width, int height) {
    widget->setProperty(kSize, QSize(width, height));
    widget->setFixedSize(shown(width), shown(height));
}

void setShownFont(QWidget* widget, const QFont& font) {
    // A font sized in points has a pixelSize() of -1, so it is set as it stands and not stored;
    // only a pixel-sized font is rescaled later.
    if (font.pixelSize() <= 0) {
        widget->setFont(font);
        return;
    }
    widget->setProperty(kFont, font);
    widget->setFont(shownFont(font));
}

void setShownLineWidth(QFrame* frame, int designPixels) {
    frame->setProperty(kLineWidth, designPixels);
    frame->setLineWidth(shownPixels(designPixels));
}

void layOutShown(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root is included so that a screen's own stored size is applied again too.
    widgets.prepend(root);
    for (QWidget* w : widgets) applyShown(w);
    // Page views and then screens lay out only after every widget has been rescaled, so their own
    // placing sees the new geometry, fonts and sizes.
    for (QWidget* w : widgets)
        if (auto* page = qobject_cast<PageView*>(w)) page->layOut();
    for (QWidget* w : widgets)
        if (auto* screen = qobject_cast<Screen*>(w)) screen->layOut();
}

void setupControl(QWidget* control, const QString& name, const TwipsBox& box, const QFont& font,
                  const QColor& textColour, int index) {
    control->setObjectName(name);
    // A control outside an array (index -1) gets no index property.
    if (index >= 0) control->setProperty("index", index);
    place(control, box);
    setShownFont(control, font);
    // An invalid colour leaves the inherited palette untouched.
    if (textColour.isValid()) {
        QPalette pal = control->palette();
        pal.setColor(QPalette::WindowText, textColour);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, colours::kInactive);  // greyed, as buttons are
        control->setPalette(pal);
    }
}

QLabel* addCaption(QWidget* parent, const QString& name, const QString& text, const TwipsBox& box,
                   const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = makeControl<QLabel>(parent, name, box, font, colour);
    // A teacher's text is shown as typed: "<" and "&" are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(widget->backgroundRole(), colour);  // buttons fill with Button, other widgets with Window
    widget->setPalette(pal);
    // Without auto-fill, a plain widget does not paint the palette colour behind itself.
    widget->setAutoFillBackground(true);
}

void centreInParent(QWidget* layer) {
    const QWidget* parent = layer->parentWidget();
    if (!parent) return;
    // For example, a 900-pixel layer in an 800-pixel parent moves to x = -50.
    layer->move((parent->width() - layer->width()) / 2, (parent->height() - layer->height()) / 2);
}

void setupform(QWidget* form) {
    setBackground(form, colours::kScreen);
    // Only a direct child named Picture1 is coloured. A PictureBox takes the panel colour through
    // its own setBackColour(), and any other widget through its palette.
    if (auto* panel = form->findChild<QWidget*>(QStringLiteral("Picture1"), Qt::FindDirectChildrenOnly)) {
        if (auto* box = qobject_cast<PictureBox*>(panel))
            box->setBackColour(colours::kPanel);
        else
            setBackground(panel, colours::kPanel);
    }
    // The size is set before centring, so the centre is worked out from the new size.
    setTwipsSize(form, kScreenWidthTwips, kScreenHeightTwips);
    centreInParent(form);
}

}  // namespace bt
