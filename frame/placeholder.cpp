// Placeholder until the frame sources land.
