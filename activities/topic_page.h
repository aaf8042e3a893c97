#pragma once
// A topic page: the hub of one science topic, with its title, its picture and a button for each thing the
// topic offers: its quiz, its activities (a labelling and an ordering board for most topics), Key Facts,
// Teacher's Notes and the way back to the menu. Every topic's page is this one screen built from the
// topic's file (topic_file.h).

#include <QHash>
#include <QLabel>

#include "screen.h"
#include "topic_file.h"

namespace bt {

struct Context;
class PictureBox;

class TopicPage : public Screen {
    Q_OBJECT
  public:
    TopicPage(Context& context, const Topic& topic, QWidget* parent);
    void load() override;
    void layOut() override;

    // The button index (Label3) of the topic's activity i: 1 and 3 for a labelling and an ordering board,
    // 6 for a third activity.
    static int buttonOf(const Topic& topic, int activity);

  private:
    void Label3_Click(int index);
    void openActivity(int activity);
    // Its board of that activity, built on that context.
    Screen* board(Context& context, int activity, QWidget* parent) const;

    Context& context_;
    const Topic topic_;
    QHash<int, int> activityOf_;  // the activity each activity button opens, by the button's index
    PictureBox* image1_;
};

}  // namespace bt
