// An opaque label: it fills its whole rectangle with its background colour
// behind the text. Either it sizes itself to its text, or it keeps a fixed
// size with the text centred and cut off at both edges.
//
// Screen readers read a label by its caption, and every new caption is
// announced to them as a change of the label's accessible name. Screen
// readers say such a change only while the label has the focus, which a
// label never has; a label that shows a result is told to announce its new
// captions, which they then say wherever the focus is.
#pragma once

#include <QLabel>

#include <functional>

namespace kalvedo {

class Label : public QLabel {
    Q_OBJECT
public:
    enum class Size { Auto, Fixed };

    Label(const QString& name, const QString& caption, QWidget* parent, Size size = Size::Auto);

    void SetCaption(const QString& caption);
    void SetColor(const QColor& background);
    QColor Color() const;
    // For a caption that needs its context to be understood: screen readers
    // then read the label as `prefix`, a blank and the caption.
    void SetAccessiblePrefix(const QString& prefix);
    // For a caption that screen readers should say otherwise than it is
    // written (its numbers as spoken): they read `form` of it instead.
    using SpokenForm = std::function<QString(const QString& caption)>;
    void SetSpokenForm(SpokenForm form);
    // Screen readers say every new caption at once, as the label reads.
    void AnnounceChanges();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool MeasuresOnce() const;
    // What screen readers read: the prefix and the caption in its spoken form.
    QString SpokenName() const;
    void UpdateAccessibleName();

    Size size_;
    QString prefix_;
    SpokenForm spokenForm_;
    bool announces_ = false;
};

// A label at `at` in its parent's font that sizes itself to its caption.
Label* MakeCaption(QWidget* parent, const QString& name, QPoint at, const QString& caption);

} // namespace kalvedo
