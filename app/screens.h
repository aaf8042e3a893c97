#pragma once
// The screen registry: builds screens as layers of the backdrop, keeps their stacking order, makes the
// backdrop's caption follow the screen on top, and destroys screens on unload.

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "screen.h"
#include "screen_registry.h"

namespace bt {

class Grey;
struct Context;

class Screens final : public ScreenRegistry {
  public:
    using Factory = std::function<Screen*(Context&, QWidget* parent)>;

    Screens(Context& context, Grey& grey);

    // Names a screen that is shown by name and how to build it; defineScreens() defines them all.
    void define(ScreenName name, Factory factory);

    void show(ScreenName name) override;
    void open(ScreenName name, const Make& make) override;
    void prepare(ScreenName name, const Make& make) override;
    void prepareAhead(ScreenName name) override;
    void drawAhead(ScreenName name) override;
    void rehearse(const Rehearsal& make) override;
    void hide(ScreenName name) override;
    void unload(ScreenName name) override;
    bool isLoaded(ScreenName name) const override;
    ScreenName topMost() const override;
    void showGrey() override;

    // The loaded screen of that name, or whose name reads so ("Welldone"), for tools and tests; null when it
    // is not loaded.
    QWidget* loaded(ScreenName name) const { return loaded(name.text()); }
    QWidget* loaded(const QString& text) const { return loaded_.value(text).data(); }

  private:
    // The loaded screen of that name, or one built with make and loaded.
    Screen* build(ScreenName name, const Make& make);
    void raise(ScreenName name, Screen* screen);
    static void drawUnseen(Screen& screen);
    void updateCaption();

    Context& context_;
    Grey& grey_;
    QHash<QString, Factory> factories_;        // by name text
    QHash<QString, QPointer<Screen>> loaded_;  // by name text
    std::vector<ScreenName> order_;            // shown screens, bottom to top
    QSet<QString> spares_;                     // screens made ahead by their definition, never shown yet
};

// Defines the fixed screens of the program in the registry; the menu asks topics for the science topics.
struct TopicCatalogue;
void defineScreens(Screens& screens, const std::function<const TopicCatalogue&()>& topics);

}  // namespace bt
