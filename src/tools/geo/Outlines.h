/*
 * Mirrors the outline file as nested structs, whose `Fields` methods pair each key with the member
 * that holds it. A shape's rings lie in one of two lists, depending on its `type`, and `AllRings`
 * spares callers the choice.
 */
#pragma once

#include <string>
#include <vector>

namespace airline {

/// A collection of country outlines, with one feature to a country.
struct Geodata {
    /// Longitude and latitude, in degrees.
    using Pair = std::vector<double>;
    using Ring = std::vector<Pair>;
    using Rings = std::vector<Ring>;

    struct Data {
        struct Properties {
            std::string NAME;

            void Fields(auto& field) { field("NAME", NAME); }
        };

        struct Geometry {
            enum class Type { Polygon, Multipolygin };

            Type type = Type::Polygon;
            Rings coordinates_p;
            // One level deeper than `coordinates_p`: a list of polygons, each with its own rings.
            std::vector<Rings> coordinates_m;

            /// The rings of whichever list `type` names.
            Rings AllRings() const {
                if (type == Type::Polygon) return coordinates_p;
                Rings all;
                // The polygons are run together, so a ring no longer tells which one it came from.
                // Polygons of one and two rings give three rings. The result is a copy.
                for (const Rings& polygon : coordinates_m)
                    all.insert(all.end(), polygon.begin(), polygon.end());
                return all;
            }

            void Fields(auto& field) {
                field("type", type);
                field("coordinates_p", coordinates_p);
                field("coordinates_m", coordinates_m);
            }
        };

        Properties properties;
        Geometry geometry;

        void Fields(auto& field) {
            field("properties", properties);
            field("geometry", geometry);
        }
    };

    std::vector<Data> features;

    void Fields(auto& field) { field("features", features); }
};

}  // namespace airline
