"""Everything that lies in the way of the crew: piles to gather and obstacles to clear."""
