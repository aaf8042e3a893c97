#pragma once
// Modal message boxes with the product name "Brambleton" as caption: a message with an OK button, a
// confirmation with OK and Cancel, a question with Yes and No, and a choice among named buttons.

#include <QList>
#include <QString>
#include <QStringList>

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
};

// Test double: records every box shown and answers confirmations and questions from one script (OK or
// Yes = true). With nothing left in the script the answer is Cancel or No.
class ScriptedDialogs final : public Dialogs {
  public:
    enum class Kind { Message, Confirm, Ask, Choose };
    struct Shown {
        Kind kind;
        QString text;
    };

    void message(const QString& text) override { shown.append({Kind::Message, text}); }
    bool confirm(const QString& text) override {
        shown.append({Kind::Confirm, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    bool ask(const QString& text) override {
        shown.append({Kind::Ask, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    // Chooses from its own script; with nothing left there, the last choice.
    int choose(const QString& text, const QStringList& choices) override {
        shown.append({Kind::Choose, text});
        return choicesMade.isEmpty() ? int(choices.size()) - 1 : choicesMade.takeFirst();
    }

    QStringList texts() const {
        QStringList out;
        for (const Shown& s : shown) out.append(s.text);
        return out;
    }

    QList<Shown> shown;
    QList<bool> answers;
    QList<int> choicesMade;
};

}  // namespace bt
