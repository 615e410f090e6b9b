/*
 * Finds a shortest path by taking the best open cell, closing it and adding or improving its
 * neighbours, until the goal is taken or nothing is left open. The nodes of a search sit in one
 * growing vector, and the open set, the closed map and the parent links refer to them by index.
 * OpenSet reads F and H from that vector to order its entries, so the F of a node in the set may
 * change only inside Reorder.
 */
#include "framework/MyAStar.h"

#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_map>

namespace MyClasses {

namespace {

constexpr std::pair<int, int> LEFT { -1, 0 };
constexpr std::pair<int, int> RIGHT { 1, 0 };
constexpr std::pair<int, int> UP { 0, -1 };
constexpr std::pair<int, int> DOWN { 0, 1 };

struct Node {
    int X { 0 };
    int Y { 0 };
    int G { 0 };
    int H { 0 };
    int F { 0 };
    int Parent { -1 }; // index into the search's node store
};

// A cell's identity in the sets; packing both coordinates keeps distinct cells distinct.
long long KeyOf(int x, int y) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(y); }

// The open set enumerates its entries by slot; a removed entry frees its slot and the next added
// entry takes the most recently freed one, which is what makes the last tie-break repeatable. The
// entries are also kept ordered by (F, H, slot), so the best one is found without a scan.
class OpenSet {
public:
    explicit OpenSet(std::vector<Node>& nodes) : _nodes(nodes) { }

    bool Empty() const { return _order.empty(); }

    void Add(long long key, int node)
    {
        size_t slot;
        // If slots 0 to 3 are handed out and 1 and then 2 are freed, the next entries take 2, 1
        // and then 4.
        if (!_freeSlots.empty()) {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
        } else {
            slot = _slotCount++;
        }
        _entries[key] = { slot, node };
        _order.insert(OrderOf(node, slot));
    }

    void Remove(long long key)
    {
        auto found = _entries.find(key);
        // The ordered entry is found by building its tuple again, so F and H must be the same as
        // when it was inserted.
        _order.erase(OrderOf(found->second.Node, found->second.Slot));
        _freeSlots.push_back(found->second.Slot);
        _entries.erase(found);
    }

    std::optional<int> Find(long long key) const
    {
        auto found = _entries.find(key);
        return found == _entries.end() ? std::nullopt : std::optional<int>(found->second.Node);
    }

    // Call around a change of the node's F.
    void Reorder(long long key, const std::function<void()>& change)
    {
        const Entry& entry = _entries.at(key);
        // Taken out under the old F and put back under the new one; changing F in between the two
        // keeps the set's sorting intact and lets Remove find the entry later.
        _order.erase(OrderOf(entry.Node, entry.Slot));
        change();
        _order.insert(OrderOf(entry.Node, entry.Slot));
    }

    // Needs a set that is not empty; the search checks Empty first.
    int Best() const { return std::get<3>(*_order.begin()); }

private:
    struct Entry {
        size_t Slot;
        int Node;
    };
    using Order = std::tuple<int, int, size_t, int>;

    Order OrderOf(int node, size_t slot) const { return { _nodes[static_cast<size_t>(node)].F, _nodes[static_cast<size_t>(node)].H, slot, node }; }

    std::vector<Node>& _nodes;
    std::unordered_map<long long, Entry> _entries;
    std::set<Order> _order;
    std::vector<size_t> _freeSlots;
    size_t _slotCount { 0 };
};

} // namespace

MyAStar::MyAStar(ESearchOrder searchOrder) { SetSearchOrder(searchOrder); }

void MyAStar::SetSearchOrder(ESearchOrder order)
{
    // The rows follow the values of ESearchOrder, since the value is used as the index.
    static const std::array<std::array<std::pair<int, int>, 4>, 8> ORDERS { {
        { LEFT, RIGHT, UP, DOWN },
        { LEFT, RIGHT, DOWN, UP },
        { RIGHT, LEFT, UP, DOWN },
        { RIGHT, LEFT, DOWN, UP },
        { UP, DOWN, LEFT, RIGHT },
        { UP, DOWN, RIGHT, LEFT },
        { DOWN, UP, LEFT, RIGHT },
        { DOWN, UP, RIGHT, LEFT },
    } };
    mSearchOder = order;
    int index = static_cast<int>(order);
    if (index >= 0 && index < static_cast<int>(ORDERS.size()))
        mMoveDirections = ORDERS[static_cast<size_t>(index)];
}

std::optional<std::vector<glm::vec2>> MyAStar::Search(const Grid& grid, int fromX, int fromY, int toX, int toY) const
{
    if (grid.empty() || grid[0].empty())
        return std::nullopt;
    const int numX = static_cast<int>(grid.size());
    const int numY = static_cast<int>(grid[0].size());
    // A row shorter than row 0 counts as blocked past its end rather than being read out of bounds.
    auto passable = [&](int x, int y) {
        const auto& row = grid[static_cast<size_t>(x)];
        return static_cast<size_t>(y) < row.size() && row[static_cast<size_t>(y)] > 0;
    };

    // The start keeps H and F at 0, which is harmless because it is alone in the open set and is
    // taken first anyway.
    std::vector<Node> nodes { Node { fromX, fromY } };
    OpenSet open(nodes);
    std::unordered_map<long long, int> closed;
    open.Add(KeyOf(fromX, fromY), 0);

    while (!open.Empty()) {
        int current = open.Best();
        // A copy, because push_back below may move the vector's storage and leave a reference
        // dangling.
        Node here = nodes[static_cast<size_t>(current)];
        // Tested when a cell is taken out, not when it is first seen: only then can no open cell
        // lead to a shorter way, as the Manhattan estimate never exceeds the real distance.
        if (here.X == toX && here.Y == toY) {
            std::vector<glm::vec2> path;
            // Follows the parents back from the goal until the start's -1; inserting at the front
            // puts the start first.
            for (int at = current; at >= 0; at = nodes[static_cast<size_t>(at)].Parent)
                path.insert(path.begin(), glm::vec2(nodes[static_cast<size_t>(at)].X, nodes[static_cast<size_t>(at)].Y));
            return path;
        }
        open.Remove(KeyOf(here.X, here.Y));
        closed.emplace(KeyOf(here.X, here.Y), current);

        for (auto [dx, dy] : mMoveDirections) {
            int x = here.X + dx;
            int y = here.Y + dy;
            // The bounds come before passable, which indexes the column unchecked. Closed cells
            // are not opened again: with steps of 1 and this estimate their G is already the
            // smallest.
            if (x < 0 || x >= numX || y < 0 || y >= numY || !passable(x, y) || closed.contains(KeyOf(x, y)))
                continue;
            if (auto known = open.Find(KeyOf(x, y))) {
                Node& neighbour = nodes[static_cast<size_t>(*known)];
                // A shorter way changes G, the parent and F; H depends on the cell alone and
                // stays.
                if (here.G + 1 < neighbour.G) {
                    open.Reorder(KeyOf(x, y), [&] {
                        neighbour.G = here.G + 1;
                        neighbour.Parent = current;
                        neighbour.F = neighbour.H + neighbour.G;
                    });
                }
                continue;
            }
            Node next { x, y, here.G + 1, std::abs(x - toX) + std::abs(y - toY), 0, current };
            // Stepping from (0,2) to (1,2) with the goal at (4,2) gives G 1, H 3 and F 4.
            next.F = next.G + next.H;
            nodes.push_back(next);
            // The node has to be in the vector already, since Add reads its F and H through the
            // index.
            open.Add(KeyOf(x, y), static_cast<int>(nodes.size() - 1));
        }
    }
    return std::nullopt;
}

} // namespace MyClasses
