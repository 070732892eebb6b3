#include "qt/outline_picture.h"

#include <QFile>
#include <QPainter>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "qt/svg_picture.h"

namespace torvik::qt {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void skipSpaces(std::string_view& text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
}

// One number of path data or of a list, after any spaces and a comma; read the same in
// every locale.
std::optional<double> takeNumber(std::string_view& text) {
    skipSpaces(text);
    if (!text.empty() && text.front() == ',') {
        text.remove_prefix(1);
        skipSpaces(text);
    }
    // A short decimal is its digits over a power of ten: both exact, so their quotient is
    // the nearest double, as from_chars would give, at a fraction of the cost.
    const bool negative = text.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    long digits = 0;
    long scale = 1;
    int count = 0;
    bool point = false;
    for (; at < text.size() && count <= 9; ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (point) scale *= 10;
            ++count;
        } else {
            break;
        }
    }
    const bool exponent = at < text.size() && (text[at] == 'e' || text[at] == 'E');
    if (count > 0 && count <= 9 && !exponent) {
        text.remove_prefix(at);
        const double value = static_cast<double>(digits) / static_cast<double>(scale);
        return negative ? -value : value;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool startsNumber(std::string_view text) {
    skipSpaces(text);
    if (!text.empty() && text.front() == ',') return true;
    return !text.empty() &&
           (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '.');
}

// Absolute moves, lines and cubic curves, closed with Z; a command's numbers may repeat
// (after M, as lines).
std::optional<QPainterPath> readPathData(std::string_view data) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);  // SVG's default, nonzero
    char command = 0;
    for (skipSpaces(data); !data.empty(); skipSpaces(data)) {
        if (std::isalpha(static_cast<unsigned char>(data.front()))) {
            command = data.front();
            data.remove_prefix(1);
            if (command == 'Z') {
                path.closeSubpath();
                continue;
            }
        } else if (command == 'M') {
            command = 'L';
        } else if (command != 'L' && command != 'C') {
            return std::nullopt;
        }
        const std::size_t count = command == 'C' ? 6 : command == 'M' || command == 'L' ? 2 : 0;
        if (count == 0) return std::nullopt;
        std::array<double, 6> n{};
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<double> value = takeNumber(data);
            if (!value) return std::nullopt;
            n[i] = *value;
        }
        if (command == 'M')
            path.moveTo(n[0], n[1]);
        else if (command == 'L')
            path.lineTo(n[0], n[1]);
        else
            path.cubicTo(n[0], n[1], n[2], n[3], n[4], n[5]);
        if (!startsNumber(data) && !data.empty() && !std::isalpha(static_cast<unsigned char>(data.front())))
            return std::nullopt;
    }
    return path;
}

// The attributes of one element, up to its '>' or "/>": a name and a quoted value each.
template <typename OnAttribute>
bool readAttributes(std::string_view& text, OnAttribute onAttribute) {
    for (;;) {
        skipSpaces(text);
        if (text.starts_with("/>")) {
            text.remove_prefix(2);
            return true;
        }
        if (text.starts_with(">")) {
            text.remove_prefix(1);
            return true;
        }
        const std::size_t equals = text.find("=\"");
        if (equals == std::string_view::npos || equals == 0) return false;
        const std::string_view name = text.substr(0, equals);
        if (name.find_first_of(" \t\r\n<>/\"") != std::string_view::npos) return false;
        text.remove_prefix(equals + 2);
        const std::size_t close = text.find('"');
        if (close == std::string_view::npos) return false;
        if (!onAttribute(name, text.substr(0, close))) return false;
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::optional<Outline> readOutline(std::string_view svg) {
    std::optional<QRectF> viewBox;
    std::optional<QPainterPath> path;
    bool inSvg = false;
    bool closed = false;
    for (skipSpaces(svg); !svg.empty(); skipSpaces(svg)) {
        if (closed) return std::nullopt;  // nothing after the end
        if (svg.starts_with("<!--")) {
            const std::size_t end = svg.find("-->");
            if (end == std::string_view::npos) return std::nullopt;
            svg.remove_prefix(end + 3);
        } else if (!inSvg && svg.starts_with("<svg ")) {
            svg.remove_prefix(5);
            inSvg = readAttributes(svg, [&viewBox](std::string_view name, std::string_view value) {
                if (name == "viewBox") {
                    std::array<double, 4> box{};
                    for (double& number : box) {
                        const std::optional<double> read = takeNumber(value);
                        if (!read) return false;
                        number = *read;
                    }
                    skipSpaces(value);
                    if (!value.empty() || !(box[2] > 0) || !(box[3] > 0)) return false;
                    viewBox = QRectF(box[0], box[1], box[2], box[3]);
                    return true;
                }
                return name == "xmlns" || name == "width" || name == "height";
            });
            if (!inSvg) return std::nullopt;
        } else if (inSvg && !path && svg.starts_with("<path ")) {
            svg.remove_prefix(6);
            bool filled = false;
            const bool read = readAttributes(svg, [&](std::string_view name, std::string_view value) {
                if (name == "fill") {
                    filled = value == "currentColor";
                    return filled;
                }
                if (name == "d") return (path = readPathData(value)).has_value();
                return false;
            });
            if (!read || !filled || !path) return std::nullopt;
        } else if (inSvg && svg.starts_with("</svg>")) {
            svg.remove_prefix(6);
            closed = true;
        } else {
            return std::nullopt;
        }
    }
    if (!closed || !viewBox || !path) return std::nullopt;
    return Outline{*viewBox, *path};
}

OutlinePicture::OutlinePicture(QString resource) : resource_(std::move(resource)) {}

OutlinePicture::~OutlinePicture() = default;

void OutlinePicture::render(QPainter& painter, const QRectF& bounds, const QColor& textColour) {
    if (!read_) {
        read_ = true;
        QFile file(resource_);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray svg = file.readAll();
            outline_ = readOutline({svg.constData(), static_cast<std::size_t>(svg.size())});
        }
        if (!outline_) other_ = std::make_unique<ThemedSvg>(resource_);
    }
    if (other_) {
        other_->render(painter, bounds, textColour);
        return;
    }
    if (bounds.isEmpty()) return;
    // The view box scaled into the bounds, keeping its aspect ratio, and centred, as Qt
    // SVG places it.
    const QRectF& source = outline_->viewBox;
    QSizeF size = source.size();
    size.scale(bounds.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.translate(bounds.x() + (bounds.width() - size.width()) / 2,
                      bounds.y() + (bounds.height() - size.height()) / 2);
    painter.scale(size.width() / source.width(), size.height() / source.height());
    painter.translate(-source.x(), -source.y());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(textColour.rgb()));  // `currentColor` is given as #rrggbb: opaque
    painter.drawPath(outline_->path);
    painter.restore();
}

}  // namespace torvik::qt
