#pragma once

// The notices of full terminals, of which a city has one at most. AllCities keeps the list of them.
namespace airline {

class City;

void FullTerminal(City& city);
bool HasPanelFullTerminal(const City& city);
void RemovePanelFullTerminal(const City& city);

/// The player has dismissed the city's notice, and is spared the next one for a while.
void SilenceTerminalNotice(City& city);

}  // namespace airline
