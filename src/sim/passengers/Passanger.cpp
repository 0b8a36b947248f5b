/*
 * Appends a city's route to a passenger's path; without a route, id -1 frees the place and other
 * ids change nothing.
 */
#include "sim/passengers/Passanger.h"

#include "sim/city/City.h"

namespace airline {

void Passanger::UpdatePath(const City& city, int id) {
    if (const CityPath* route = city.GetRoute(id)) {
        p.insert(p.end(), route->begin(), route->end());
    } else if (id == -1) {
        Clear();
    }
}

}  // namespace airline
