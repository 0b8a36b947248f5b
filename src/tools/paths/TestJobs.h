#pragma once

#include "engine/ui/widgets/Label.h"
#include "sim/transit/FindTransitPath.h"

namespace airline {

/// Times a plain all-pairs search against the path finder's search by jobs, on one random graph.
class TestJobs : public engine::Component {
public:
    engine::Handle<ui::Label> text;
    /// The number of nodes.
    int lenghtMatrix = 0;

    /// Kept apart from the path finder's own code, so that it checks that code as well as timing it.
    static FindTransitPath::Successors FloydWarshall(FindTransitPath::Distances graph, int count);

protected:
    void Start() override;
};

}  // namespace airline
