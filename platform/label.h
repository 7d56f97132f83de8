// An opaque label: it fills its whole rectangle with its background colour
// behind the text. Either it sizes itself to its text, or it keeps a fixed
// size with the text centred and cut off at both edges.
#pragma once

#include <QLabel>

namespace kalvedo {

class Label : public QLabel {
    Q_OBJECT
public:
    enum class Size { Auto, Fixed };

    Label(const QString& name, const QString& caption, QWidget* parent, Size size = Size::Auto);

    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetColor(const QColor& background);
    QColor Color() const;

private:
    Size size_;
};

} // namespace kalvedo
