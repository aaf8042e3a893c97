#pragma once
// The screens by name. A screen is created (and its loading step run) the first time it is shown, and
// forgotten when it is unloaded, so showing it again builds it afresh. Screens reach each other only
// through here: a screen that needs nothing is shown by name; a screen that receives a value (a result, a
// worksheet, a page) is opened by the typed opener in its own folder, which builds it from that value.

#include <QString>
#include <functional>

class QWidget;

namespace bt {

class Screen;
struct Context;

// A screen's name. The fixed screens are named in screen:: below; a topic's page and its activities take
// their names from the topic ("parts" names its page "parts" and its boards "partslab" and "partsord").
class ScreenName {
  public:
    enum class Kind {
        None,
        Title,
        Menu,
        Quiz,
        Results,
        Wrong,
        Wizard,
        Catalogue,
        Teacher,
        Guide,
        Pupils,
        ClassRecord,
        Topic,
        Activity
    };

    ScreenName() = default;
    // A topic's page or activity is named by name; the fixed screens need none.
    explicit ScreenName(Kind kind, QString name = {}) : kind_(kind), name_(std::move(name)) {}

    // The screen's objectName, by which tools and tests find it ("Welldone", "partslab"); empty for None.
    QString text() const;
    Kind kind() const { return kind_; }
    bool operator==(const ScreenName&) const = default;

  private:
    Kind kind_ = Kind::None;
    QString name_;
};

namespace screen {
inline const ScreenName kTitle{ScreenName::Kind::Title};
inline const ScreenName kMenu{ScreenName::Kind::Menu};
inline const ScreenName kQuiz{ScreenName::Kind::Quiz};
inline const ScreenName kResults{ScreenName::Kind::Results};
inline const ScreenName kWrong{ScreenName::Kind::Wrong};
inline const ScreenName kWizard{ScreenName::Kind::Wizard};
inline const ScreenName kCatalogue{ScreenName::Kind::Catalogue};
inline const ScreenName kTeacher{ScreenName::Kind::Teacher};
inline const ScreenName kGuide{ScreenName::Kind::Guide};
inline const ScreenName kPupils{ScreenName::Kind::Pupils};
inline const ScreenName kClassRecord{ScreenName::Kind::ClassRecord};
}  // namespace screen

class ScreenRegistry {
  public:
    // Builds a screen as a layer of the given parent, with whatever value it receives.
    using Make = std::function<Screen*(QWidget* parent)>;

    virtual ~ScreenRegistry() = default;

    // Shows the screen on top of all others; when it is not loaded, the program's own definition of that
    // screen builds it first and its loading step runs.
    virtual void show(ScreenName name) = 0;
    // Shows a screen that receives a value on top: when it is not loaded, make builds it from the value
    // and its loading step runs; a loaded one is only brought to the front, as it is.
    virtual void open(ScreenName name, const Make& make) = 0;
    // Builds and loads the screen as open() does, but leaves it hidden (to be shown by name later).
    virtual void prepare(ScreenName name, const Make& make) = 0;
    // Builds and loads a screen shown by name, hidden, and draws it once where no one sees it, so that
    // showing it by name later costs one frame from warm caches; nothing when it is loaded already. Opened
    // with a value instead (open()), it is built afresh from the value.
    virtual void prepareAhead(ScreenName name) = 0;
    // Draws a loaded, hidden screen once where no one sees it, so that its first frame when shown comes
    // from warm caches; nothing when it is not loaded or already shown.
    virtual void drawAhead(ScreenName name) = 0;
    // Builds a screen with make on a quiet copy of the context (nothing is read aloud, played or recorded for
    // a pupil), loads it hidden, draws it once where no one sees it and throws it away. Its pictures,
    // captions and glyphs are then ready for the real screen, which is built afresh when it is opened:
    // nothing it shows is older than the click.
    using Rehearsal = std::function<Screen*(Context& quiet, QWidget* parent)>;
    virtual void rehearse(const Rehearsal& make) = 0;
    // Hides the screen without unloading it.
    virtual void hide(ScreenName name) = 0;
    // Unloads the screen: it disappears, revealing the one beneath, and is destroyed.
    virtual void unload(ScreenName name) = 0;
    virtual bool isLoaded(ScreenName name) const = 0;
    // The visible screen on top; None when no screen is shown.
    virtual ScreenName topMost() const = 0;
    // Brings the backdrop host in front of every screen now shown; screens shown later lie above it.
    virtual void showGrey() = 0;
};

}  // namespace bt
