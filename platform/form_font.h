#pragma once

class QWidget;

// The small sans-serif face the collection, axiom and progress windows are
// laid out for.
void UseFormFont(QWidget& form);
