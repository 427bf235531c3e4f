#pragma once

#include "widgets/PictureBox.h"

namespace pellimar {

// An image control showing one shield picture stretched smoothly to its
// rectangle. It knows the shield it shows and, on the glossary board, the posting
// it stands for.
class ShieldThumbnail : public PictureBox {
    Q_OBJECT
public:
    explicit ShieldThumbnail(QWidget* parent = nullptr);

    int shield() const { return m_shield; }
    void setShield(int shield) { m_shield = shield; }
    int posting() const { return m_posting; }
    void setPosting(int posting) { m_posting = posting; }

private:
    int m_shield = -1;
    int m_posting = -1;
};

} // namespace pellimar
