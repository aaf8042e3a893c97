#pragma once
// The whole program: the context with its services, the backdrop window, the screen registry and the
// science topics. main() builds one with the real services; tests build one per test with recording
// doubles.

#include <functional>
#include <memory>

#include "context.h"

namespace bt {

class Grey;
class Screens;
struct TopicCatalogue;

class Brambleton {
  public:
    Brambleton(ContentPaths paths, Sound& sound, Speech& speech, Dialogs& dialogs, PrinterFactory printer,
               std::function<void()> endProgram);
    ~Brambleton();
    Brambleton(const Brambleton&) = delete;
    Brambleton& operator=(const Brambleton&) = delete;

    // Shows the backdrop window with the title screen on it: full screen (as a classroom display wants),
    // or as an 800 x 600 window.
    void start(bool fullScreen = false);

    Context& context() { return context_; }
    Grey& grey() { return *grey_; }
    Screens& screens() { return *screens_; }
    // The science topics, read and checked from the content the first time they are asked for: the menu
    // asks, and the program asks once the title screen is up, so that reading them never holds back the
    // first paint. A topic file that is not valid is logged then, one line naming it, and lights nothing.
    const TopicCatalogue& topics();

    // Builds the menu, hidden, while the title screen is read (the program asks once the title is up), so
    // that "OK" shows it within a frame. Nothing once the title has gone.
    void prepareMenu();

  private:
    std::unique_ptr<TopicCatalogue> topics_;
    Context context_;
    std::unique_ptr<Grey> grey_;
    std::unique_ptr<Screens> screens_;
};

}  // namespace bt
