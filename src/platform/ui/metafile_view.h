#pragma once

#include <QFrame>
#include <QSvgRenderer>
#include <optional>

namespace lorven {

/// Shows an enhanced metafile (.emf), stretched to fill a frame.
class MetafileView : public QFrame {
public:
    MetafileView();

    /// Throws when the picture is missing or damaged; the frame is empty then.
    void Load(const QString& path);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QSvgRenderer> picture_;
};

}  // namespace lorven
