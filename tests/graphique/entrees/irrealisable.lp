\ x1 >= -1 and x2 free: x2 >= x1 + 1 >= 0 leaves x1 + x2 >= -1, above -3:
\ no feasible point. Phase 1 starts and ends at (-1, 0).
max x1 + x2
st
  c1: x1 + x2 <= -3
  c2: x1 - x2 <= -1
bounds
  x1 >= -1
  x2 free
end
