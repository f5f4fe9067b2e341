#pragma once
/// Registers the hub's types: the wallet, gifts, the parts catalogue and the progress displays.
void RegisterHub();
