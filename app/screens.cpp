/*
 * Keeps screens as hidden children of the backdrop, keyed by the text of their name. build() makes
 * a screen only when none is loaded under that name and runs its load(). show(), open() and
 * prepareAhead() go through build(), and raise() moves the screen to the top of order_ and shows
 * it. hide() and unload() take it out of order_, and unload() also deletes it later. A screen
 * built ahead from its definition stays in spares_ until first raised, so open() rebuilds it with
 * its own make. The backdrop's title always follows the top screen's title.
 */
#include "screens.h"

#include <memory>

#include <QImage>

#include "context.h"
#include "grey.h"
#include "logging.h"

namespace bt {

Screens::Screens(Context& context, Grey& grey) : context_(context), grey_(grey) {}

void Screens::define(ScreenName name, Factory factory) {
    factories_.insert(name.text(), std::move(factory));
}

Screen* Screens::build(ScreenName name, const Make& make) {
    // A loaded screen is returned as it is: make is not called and load() does not run again.
    if (Screen* screen = loaded_.value(name.text())) return screen;
    Screen* screen = make(&grey_);
    screen->hide();
    loaded_.insert(name.text(), screen);
    // Titles set later, for example in load(), still reach the backdrop's caption.
    QObject::connect(screen, &QWidget::windowTitleChanged, &grey_, [this] { updateCaption(); });
    screen->load();
    return screen;
}

void Screens::show(ScreenName name) {
    // A screen that is already loaded is raised, not rebuilt.
    if (Screen* screen = loaded_.value(name.text())) return raise(name, screen);
    const auto factory = factories_.constFind(name.text());
    if (factory == factories_.cend()) {
        qCWarning(lcBrambleton, "There is no screen named %s", qPrintable(name.text()));
        return;
    }
    raise(name, build(name, [this, factory](QWidget* parent) { return (*factory)(context_, parent); }));
}

void Screens::open(ScreenName name, const Make& make) {
    // unload removes the spare from loaded_, so build below makes a new screen from make.
    if (spares_.contains(name.text())) unload(name);  // made ahead without the value it opens with
    raise(name, build(name, make));
}

void Screens::prepare(ScreenName name, const Make& make) {
    build(name, make);
}

void Screens::prepareAhead(ScreenName name) {
    // A loaded screen, shown or not, is never rebuilt or marked spare.
    if (isLoaded(name)) return;
    const auto factory = factories_.constFind(name.text());
    if (factory == factories_.cend()) return;
    build(name, [this, factory](QWidget* parent) { return (*factory)(context_, parent); });
    spares_.insert(name.text());
    drawAhead(name);
}

void Screens::drawAhead(ScreenName name) {
    Screen* screen = loaded_.value(name.text());
    // Only hidden screens are drawn this way.
    if (screen && !screen->isVisible()) drawUnseen(*screen);
}

void Screens::rehearse(const Rehearsal& make) {
    // The rehearsal changes a copy, so the registry's shared values stay as they were.
    Context quiet = context_;
    quiet.shared.readaloud = 0;
    quiet.shared.soundon = 0;
    quiet.shared.pupil.clear();  // and records nothing
    // The screen never enters loaded_ or order_, and it is deleted when this returns.
    const std::unique_ptr<Screen> screen(make(quiet, &grey_));
    screen->hide();
    screen->load();
    drawUnseen(*screen);
}

void Screens::drawUnseen(Screen& screen) {
    // Drawn once where no one sees it: its text, pictures and style are ready for its first frame.
    const qreal ratio = screen.devicePixelRatioF();
    // The image is sized in device pixels: an 800 × 600 screen at ratio 1.5 gives 1200 × 900.
    QImage scratch(screen.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    screen.render(&scratch);
}

void Screens::raise(ScreenName name, Screen* screen) {
    // Once shown, the screen is no longer a spare, so a later open keeps it.
    spares_.remove(name.text());
    if (context_.reading != screen) stopReading(context_);
    // Erasing first keeps each name in order_ at most once and moves it to the top.
    std::erase(order_, name);
    order_.push_back(name);
    screen->show();
    screen->raise();
    screen->setFocus(Qt::OtherFocusReason);
    updateCaption();
}

void Screens::hide(ScreenName name) {
    std::erase(order_, name);
    if (Screen* screen = loaded_.value(name.text())) {
        stopReading(context_, screen);
        screen->hide();
    }
    updateCaption();
}

void Screens::unload(ScreenName name) {
    std::erase(order_, name);
    spares_.remove(name.text());
    Screen* screen = loaded_.take(name.text());
    if (screen) {
        stopReading(context_, screen);
        screen->hide();
        // A screen is often unloaded from inside one of its own event handlers; it goes once that returns.
        screen->deleteLater();
    }
    updateCaption();
    // Focus goes back to the screen that is now on top.
    if (!order_.empty())
        if (Screen* top = loaded_.value(order_.back().text())) top->setFocus(Qt::OtherFocusReason);
}

bool Screens::isLoaded(ScreenName name) const {
    return loaded_.contains(name.text());
}

ScreenName Screens::topMost() const {
    return order_.empty() ? ScreenName() : order_.back();
}

void Screens::showGrey() {
    grey_.toFront();
}

void Screens::updateCaption() {
    const Screen* top = order_.empty() ? nullptr : loaded_.value(order_.back().text()).data();
    // A blank caption (the title screen's) leaves the program's name alone in the title bar, with no
    // separator before it.
    const QString caption = top ? top->windowTitle() : QString();
    // A caption of only spaces also counts as blank.
    grey_.setWindowTitle(caption.trimmed().isEmpty() ? QStringLiteral("Brambleton") : caption);
}

}  // namespace bt
