#pragma once

class QListWidgetItem;
struct TProofStanding;

// Marks a listed proof that does not hold, or that could not be read, with
// a red cross and a tooltip giving the reasons; a proof that holds shows as
// a plain entry.
void MarkEntry(QListWidgetItem& entry, const TProofStanding& standing);
