\ libre.lp with x1 >= -1 instead of free: refused.
max -2 x1 + x2
st
  c1: x1 + x2 <= 4
  c2: -x1 + x2 <= 2
bounds
  x1 >= -1
end
