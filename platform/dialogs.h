#pragma once
// Modal message boxes with the product name "Brambleton" as caption: a message with an OK button, a
// confirmation with OK and Cancel, a question with Yes and No, a choice among named buttons, a line of text
// typed, and the place to save a file.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace bt {

inline const QString kProductName = QStringLiteral("Brambleton");

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows the text with an OK button and returns when it is dismissed.
    virtual void message(const QString& text) = 0;
    // Shows the text with OK and Cancel; true when OK was chosen.
    virtual bool confirm(const QString& text) = 0;
    // Shows the text with Yes and No (No the default); true when Yes was chosen.
    virtual bool ask(const QString& text) = 0;
    // Shows the text with one button for each choice, the last the default (and Escape's); the index of
    // the choice made.
    virtual int choose(const QString& text, const QStringList& choices) = 0;
    // Asks for a line of text, the box holding `initial`, hidden as it is typed when secret; nothing when
    // cancelled. While the box is open, `typing` (when given) is told each text it comes to hold.
    virtual std::optional<QString> askText(const QString& text, const QString& initial = {},
                                           bool secret = false,
                                           const std::function<void(const QString&)>& typing = {}) = 0;
    // Asks where to save a file, suggesting a name; empty when cancelled.
    virtual QString saveFileName(const QString& text, const QString& suggested) = 0;
};

}  // namespace bt
