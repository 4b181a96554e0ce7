#pragma once
// Device-pixel geometry shared by every drawing. Rect follows the GDI convention: right and
// bottom are exclusive, so a rectangle (0, 0, 10, 5) covers 10 x 5 pixels.

namespace vtr {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // InflateRect: grows each side by (dx, dy); negative values shrink it.
    void Inflate(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void Offset(int dx, int dy) { left += dx; top += dy; right += dx; bottom += dy; }

    // The same pixels with left <= right and top <= bottom (GDI fills a rectangle given with
    // top below bottom as if it were given the right way round).
    Rect Normalized() const
    {
        return Rect{left < right ? left : right, top < bottom ? top : bottom,
                    left < right ? right : left, top < bottom ? bottom : top};
    }

    // The pixels both rectangles cover (empty when they do not meet).
    Rect Intersect(const Rect& o) const
    {
        return Rect{left > o.left ? left : o.left, top > o.top ? top : o.top,
                    right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vtr
