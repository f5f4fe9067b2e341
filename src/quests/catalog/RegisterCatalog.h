#pragma once
// The quest catalogues of the quest-giving robots and the plain quest-line database.
void RegisterCatalog();
