#pragma once
// The read-aloud service: says texts in a synthetic voice, one after another. Saying returns at once; saying
// again, or stopping, cuts short whatever is being said. Where there is no voice it stays silent.

#include <QStringList>

namespace bt {

class Speech {
  public:
    virtual ~Speech() = default;
    // True when a voice engine is installed, as far as can be told without making a voice.
    virtual bool available() = 0;
    // Makes the voice ready, so that the first text is said at once; false when no voice can be had (and
    // from then on available() is false too).
    virtual bool prepare() = 0;
    virtual void say(const QStringList& texts) = 0;
    virtual void stop() = 0;
};

}  // namespace bt
