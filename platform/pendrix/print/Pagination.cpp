/*
 * Spreads bands over pages in a single pass, with m_y as the height reached on the last page. For
 * each band, pages() works out the room that it and its followers need and breaks the page if that
 * is lacking. placeLines() then places it, splitting it where necessary, and breakBefore() repeats
 * its heads on each new page.
 */
#include "pendrix/print/Pagination.h"

namespace printing {
namespace {

/// Heads are repeated, and rows are kept together, only while that takes no more than this share of a page.
constexpr double kMaxShare = 0.5;

class Paginator
{
public:
    Paginator(const std::vector<Band>& bands, double top, double bottom)
        : m_bands(bands), m_top(top), m_bottom(bottom), m_limit((bottom - top) * kMaxShare), m_y(top)
    {}

    std::vector<Page> pages() &&
    {
        bool keptWithPrevious = false;
        for (std::size_t index = 0; index < m_bands.size(); ++index) {
            const Band& band = m_bands[index];
            // The first band on an empty page needs neither space above nor a break, so no blank
            // page arises.
            if (!m_pages.back().empty()) {
                m_y += band.spaceAbove;
                // Followers are counted only where a kept run begins. Within the run the room has
                // already been judged, and each band needs only its own.
                if (band.startsPage || m_y + neededFor(index, !keptWithPrevious) > m_bottom)
                    breakBefore(band);
            }
            placeLines(index);
            keptWithPrevious = band.keepWithNext;
        }
        return std::move(m_pages);
    }

private:
    /// The room that must be left for the band to begin on this page.
    double neededFor(std::size_t index, bool withFollowers) const
    {
        const auto atLeast = [this](const Band& band) {
            // A band taller than the limit may be split, so one line is enough for it to begin.
            return band.height() > m_limit ? band.height(1) : band.height();
        };
        double needed = atLeast(m_bands[index]);
        const std::size_t keepEnd = m_bands[index].keepEnd;
        // `keepEnd` is that of the first band, while `keepWithNext` is read from the band the loop
        // has reached.
        const auto keepsNext = [&] { return index + 1 < keepEnd || m_bands[index].keepWithNext; };
        // Stops at the limit, so a run too long to be kept together begins on this page all the
        // same.
        for (; withFollowers && needed < m_limit && keepsNext() && index + 1 < m_bands.size(); ++index)
            needed += m_bands[index + 1].spaceAbove + atLeast(m_bands[index + 1]);
        return needed;
    }

    void breakBefore(const Band& band)
    {
        m_pages.emplace_back();
        m_y = m_top;
        repeatHeads(band, band.height(1));
    }

    /// The outermost first. False, and nothing is placed, when they and `height` would take too much of the page.
    bool repeatHeads(const Band& band, double height)
    {
        if (band.headBegin == band.headEnd)
            return true;
        for (std::size_t index = band.headBegin; index < band.headEnd && height <= m_limit; ++index)
            height += m_bands[index].height();
        // The call goes on to the head of this head and passes the height so far, so the total is
        // known before anything is placed. With a limit of 500, a line of 50 and heads of 60 and
        // 80 need 190, and all are repeated.
        if (height > m_limit || !repeatHeads(m_bands[band.headBegin], height))
            return false;
        for (std::size_t index = band.headBegin; index < band.headEnd; ++index)
            place(index, 0, m_bands[index].lineCount);
        return true;
    }

    void placeLines(std::size_t index)
    {
        const Band& band = m_bands[index];
        for (int done = 0; done < band.lineCount;) {
            if (done > 0)
                breakBefore(band);
            // With 200 dots left, 20 of them beside the lines and 40 for each line, 4.5 is cut to
            // 4 lines.
            const int fitting = band.style ? truncateToInt((m_bottom - m_y - band.height(0)) / band.line.height) : 1;
            // At least one line is placed even where none fits, or the loop would never end.
            const int lines = std::clamp(fitting, 1, band.lineCount - done);
            place(index, done, lines);
            done += lines;
        }
    }

    void place(std::size_t index, int firstLine, int lines)
    {
        m_pages.back().push_back({index, m_y, firstLine, lines});
        m_y += m_bands[index].height(lines);
    }

    const std::vector<Band>& m_bands;
    const double m_top;
    const double m_bottom;
    const double m_limit;
    double m_y;
    // Begins with one page, so back() is valid from the start and a list without bands still has a
    // page.
    std::vector<Page> m_pages{Page()};
};

} // namespace

std::vector<Page> paginate(const std::vector<Band>& bands, double top, double bottom)
{
    return Paginator(bands, top, bottom).pages();
}

} // namespace printing
